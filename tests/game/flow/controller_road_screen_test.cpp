// The game by game controller alone, through SDL's own events in the program's frame loop: a virtual pad
// plugged in before the start presses Play on the title, steers the crosshair onto an object with the
// left stick and finds it with A, goes back with B, is unplugged and replaced by a second one, and quits.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/data/random_source.h"
#include "engine/data/scene_library.h"
#include "engine/data/translations.h"
#include "engine/data/user_data.h"
#include "engine/input/input_map.h"
#include "engine/platform/content_root.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/os.h"
#include "engine/platform/project_settings.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui.h"
#include "game/flow/flow_controller.h"
#include "game/game_scene.h"
#include "game/game_setup.h"
#include "game/menus/group_confirm_controller.h"
#include "game/menus/group_credits_controller.h"
#include "game/menus/group_language_controller.h"
#include "game/menus/group_options_controller.h"
#include "game/play/camera_main.h"
#include "game/play/group_game_controller.h"
#include "game/services/save_data.h"
#include "game/title/group_title_controller.h"
#include "tests/support/player_driver.h"
#include "tests/support/temp_folder.h"

namespace {

using eng::Vec2;

// Every frame is drawn, as the program does: a coarse step keeps the road short.
constexpr double FRAME = 1.0 / 30.0;

// A pad that SDL takes for a real game controller; its buttons and axes are set by hand.
class VirtualPad {
  public:
    VirtualPad() {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() { unplug(); }
    bool ok() const { return joystick_ != nullptr; }
    void unplug() {
        if (!joystick_) return;
        const int id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
    }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    }
    // A stick or trigger deflection from -1 to 1.
    void axis(SDL_GameControllerAxis a, float value) {
        SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(std::lround(value * 32767.0f)));
    }

  private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class ControllerRoadScreen : public testing::Test, public test::PlayerDriver {
  protected:
    ControllerRoadScreen() : PlayerDriver(FRAME) {}

    void SetUp() override {
        // The offscreen window never has the focus, and SDL keeps pad events from unfocused windows.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // The pad plugged in before the game starts; the joystick subsystem must run to attach it.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        first_ = std::make_unique<VirtualPad>();
        ASSERT_TRUE(first_->ok()) << SDL_GetError();
        pad_ = first_.get();

        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        eng::UserData::set_root(user_.path());
        eng::Os::set_features_override(std::vector<std::string>{"zandrel", "pc"});
        eng::Os::set_user_args({});
        eng::RandomSource::global().seed(20261231);
        eng::ProjectSettings::load_content();
        const auto& settings = eng::ProjectSettings::current();
        eng::WindowOptions window;
        window.size = {960, 540};
        window.vsync = false;
        window.resizable = false;
        ASSERT_TRUE(loop_.open(window));
        loop_.display().set_design_viewport(
            Vec2(settings.design_viewport_width, settings.design_viewport_height));
        game::setup_game(loop_.tree(), game::GameScene::setup());
        loop_.tree().mark_ready();
        flow_ = game::FlowController::get();
        ASSERT_NE(flow_, nullptr);
    }
    void TearDown() override {
        loop_.tree().root()->remove_child(loop_.tree().root()->child(0));
        eng::SceneLibrary::clear_cache();
        eng::TextureCache::clear();
        eng::Os::set_features_override(std::nullopt);
        eng::UserData::set_root({});
        second_.reset();
        first_.reset();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    void step() override { loop_.run_frame(FRAME); }
    // A press and release of a pad button, a few frames each, as a thumb gives it.
    void press(SDL_GameControllerButton b) {
        pad_->button(b, true);
        run(0.1);
        pad_->button(b, false);
        run(0.1);
    }
    // Draws the frame as it stands and keeps it in build/screens/<name>.png.
    eng::Image frame(const std::string& name) {
        eng::Window& window = *loop_.window();
        drawer_.draw_frame(loop_.tree().root(), window.renderer(), window.pixel_size(),
                           loop_.display().visible_size(), loop_.display().visible_to_pixels());
        eng::Image image = window.renderer().read_pixels();
        image.save_png(std::string(PATCHWORK_TEST_SCREENS_DIR) + "/" + name + ".png");
        return image;
    }

    game::GroupTitleController* title() {
        return dynamic_cast<game::GroupTitleController*>(flow_->group_title.get());
    }
    game::GroupGameController* play() {
        return dynamic_cast<game::GroupGameController*>(flow_->group_game.get());
    }
    game::CameraMain* camera() { return dynamic_cast<game::CameraMain*>(flow_->camera_main.get()); }
    eng::Control* focused() { return eng::Gui::global().focus_owner(); }
    game::GroupConfirmController* confirm() {
        return dynamic_cast<game::GroupConfirmController*>(flow_->group_confirm.get());
    }
    // Answers an open question with its confirm button, reached from Cancel with the d-pad.
    void confirm_by_pad() {
        ASSERT_TRUE(run_until([&] { return confirm()->button_confirm->is_visible_in_tree(); }, 3.0));
        run(0.5);
        for (int i = 0; i < 3 && focused() != confirm()->button_confirm; ++i) {
            press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
            if (focused() != confirm()->button_confirm) press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        }
        ASSERT_EQ(focused(), confirm()->button_confirm);
        press(SDL_CONTROLLER_BUTTON_A);
    }
    template <class T>
    T* group(const eng::Ref<eng::Node>& ref) {
        return dynamic_cast<T*>(ref.get());
    }
    // Moves the focus onto a control with the d-pad as a player does: up or down to its row, then along it.
    bool reach(const eng::Control* target) {
        for (int i = 0; i < 24 && focused() != target; ++i) {
            if (focused() == nullptr) return false;
            const Vec2 to = target->global_rect().center() - focused()->global_rect().center();
            if (std::abs(to.y) > 12.0f)
                press(to.y > 0.0f ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP);
            else
                press(to.x > 0.0f ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        }
        return focused() == target;
    }
    bool shown(const eng::BaseButton* button) { return button != nullptr && button->is_visible_in_tree(); }
    bool title_ready() {
        return title()->button_play->is_visible_in_tree() && title()->logo->modulate().a == 1.0f;
    }

    // The box of the listed object nearest to the picture's middle: the camera can centre on it, whereas
    // one near an edge may lie beyond where the camera's limits let it go.
    eng::Rect2 nearest_listed_object() {
        const auto* data = play()->get_patchwork_data(flow_->current_patchwork_info->patchwork_name);
        eng::Rect2 best(Vec2(1e9f), Vec2(1.0f));
        for (const auto& entry : play()->objects_to_find) {
            for (int m = 0; m < entry.count; ++m) {
                if (entry.found_multi[static_cast<std::size_t>(m)]) continue;
                const auto& row = data->objects[static_cast<std::size_t>(entry.id + m)];
                const eng::Rect2 box(row.bb_tl, row.bb_br - row.bb_tl);
                if (glm::length(box.center()) < glm::length(best.center())) best = box;
            }
        }
        return best;
    }
    // Holds the left stick towards a box, each axis on its own, until the crosshair in the middle of the
    // view stands well inside it.
    bool steer_to(eng::Rect2 box) {
        const Vec2 slack = glm::max(box.size * 0.5f - Vec2(6.0f), Vec2(1.0f));
        auto deflection = [](float to, float slack, float view) {
            if (std::abs(to) < slack) return 0.0f;
            // The stick's curve squares the deflection past its dead zone: a small push creeps.
            const float push = std::clamp(std::abs(to) / (0.1f * view), 0.35f, 1.0f);
            return to > 0.0f ? push : -push;
        };
        auto inside = [&] {
            const Vec2 to = box.center() - camera()->position();
            return std::abs(to.x) < slack.x && std::abs(to.y) < slack.y;
        };
        for (int i = 0; i < 300 && !inside(); ++i) {
            const Vec2 to = box.center() - camera()->position();
            const float view = static_cast<float>(camera()->_get_orthographic_size()) * 1000.0f;
            pad_->axis(SDL_CONTROLLER_AXIS_LEFTX, deflection(to.x, slack.x, view));
            pad_->axis(SDL_CONTROLLER_AXIS_LEFTY, deflection(to.y, slack.y, view));
            step();
        }
        pad_->axis(SDL_CONTROLLER_AXIS_LEFTX, 0.0f);
        pad_->axis(SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
        run(0.1);
        return inside();
    }

    test::TempFolder user_;
    std::unique_ptr<VirtualPad> first_, second_;
    VirtualPad* pad_ = nullptr;
    eng::MainLoop loop_{eng::TreeOptions{.manual_clock = true}};
    eng::SceneDrawer drawer_;
    game::FlowController* flow_ = nullptr;

  private:
    eng::SceneTree& driven_tree() override { return loop_.tree(); }
};

TEST_F(ControllerRoadScreen, TitlePlayAFindBackAndQuitByPadAlone) {
    eng::LogCapture log(false);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    run(0.3);
    // The pad's first button switches the focus frame on; Play holds the focus from the start.
    ASSERT_EQ(focused(), title()->button_play);
    frame("pad_title");

    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(run_until([&] { return play()->game_active; }, 10.0)) << "A on Play opens a play";
    run(0.5);
    game::SaveDataExpansion& progress = *game::SaveData::get()->data->get_expansion();
    const int found_before = progress.game_objects_found;

    // The left stick brings the crosshair onto the next object, A finds it.
    ASSERT_TRUE(steer_to(nearest_listed_object()));
    frame("pad_crosshair_on_an_object");
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(progress.game_objects_found, found_before + 1);
    EXPECT_EQ(progress.game_mistakes_made, 0);
    run(1.0);

    // Y asks for a hint, B goes back; a question asked by the back press is confirmed by the pad too.
    press(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_TRUE(play()->hint_showing);
    press(SDL_CONTROLLER_BUTTON_B);
    confirm_by_pad();
    EXPECT_FALSE(play()->game_active);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 10.0)) << "B leads back to the title";
    run(0.3);

    // A pad plugged in later works as well; the first one, unplugged, is closed.
    first_->unplug();
    second_ = std::make_unique<VirtualPad>();
    ASSERT_TRUE(second_->ok());
    pad_ = second_.get();
    run(0.2);
    for (int i = 0; i < 6 && focused() != title()->button_quit; ++i) press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    ASSERT_EQ(focused(), title()->button_quit) << "the pad moves the focus to Quit";
    frame("pad_title_quit_focused");
    press(SDL_CONTROLLER_BUTTON_A);
    confirm_by_pad();
    EXPECT_TRUE(loop_.tree().quit_requested());

    for (const auto& line : log.lines())
        EXPECT_EQ(line.find("could not be opened"), std::string::npos) << line;
}

TEST_F(ControllerRoadScreen, OptionsCreditsAndLanguageByPadAlone) {
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    run(0.3);
    auto* options = group<game::GroupOptionsController>(flow_->group_options);
    auto* credits = group<game::GroupCreditsController>(flow_->group_credits);
    auto* language = group<game::GroupLanguageController>(flow_->group_language);
    ASSERT_TRUE(options && credits && language);
    game::SaveDataBase& save = *game::SaveData::get()->data;

    // Options, a toggle flipped with A, then Credits and their OK back to the title.
    ASSERT_TRUE(reach(title()->button_options));
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(run_until([&] { return shown(options->button_ok); }, 3.0)) << "A on Options opens them";
    run(0.3);
    ASSERT_TRUE(reach(options->check_button_fast_hints));
    const bool fast_hints = save.fast_hints;
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_NE(save.fast_hints, fast_hints) << "A flips the focused toggle";
    ASSERT_TRUE(reach(options->button_credits));
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(run_until([&] { return shown(credits->button_ok); }, 6.0)) << "A on Credits rolls them";
    run(0.3);
    ASSERT_TRUE(reach(credits->button_ok));
    frame("pad_credits");
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0)) << "the credits' OK returns to the title";
    run(0.3);

    // The language screen: the focus starts on the current language; the next one down is chosen.
    ASSERT_TRUE(reach(title()->button_language));
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(run_until(
        [&] { return !language->button_language.empty() && shown(language->button_language[0]); }, 3.0));
    run(0.3);
    const eng::Control* first_focus = focused();
    ASSERT_NE(first_focus, nullptr);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_NE(focused(), first_focus) << "the d-pad moves along the languages";
    frame("pad_language_screen");
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0)) << "a language leads back to the title";
    EXPECT_NE(eng::Translations::instance().resolved_locale(), "en");
    EXPECT_FALSE(save.language_code().empty());
}

}  // namespace
