// Presses on the object list in a whole headless game, by finger and by mouse as SDL reports them: a pill
// takes the press and nothing happens, while the picture between, above and beside the pills still answers.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/sdl_input_translator.h"
#include "game/play/object_list.h"
#include "game/play/object_list_item.h"
#include "game/services/save_data.h"
#include "tests/game/headless_game.h"

namespace {

using eng::Vec2;

class ObjectListTapsTest : public test::HeadlessGame {
  protected:
    game::SaveDataExpansion& progress() { return *game::SaveData::get()->data->get_expansion(); }
    // Finds and misses so far: each answered press adds one of them.
    int answers() { return progress().game_objects_found + progress().game_mistakes_made; }

    void send(const SDL_Event& event) {
        translator_.set_mapping(display_->input_mapping());
        for (auto& e : translator_.translate(event)) push(std::move(e));
        step();
    }
    // SDL gives fingers as fractions of the window and the mouse in window pixels.
    Vec2 fraction(Vec2 at) const { return at / display_->visible_size(); }
    void finger_press(Vec2 at) {
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event e{};
            e.type = type;
            e.tfinger.fingerId = 7;
            e.tfinger.x = fraction(at).x;
            e.tfinger.y = fraction(at).y;
            send(e);
            step();
        }
    }
    void mouse_press(Vec2 at) {
        const Vec2 pixel = fraction(at) * Vec2(display_->window_size());
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.clicks = 1;
            e.button.x = static_cast<int>(pixel.x);
            e.button.y = static_cast<int>(pixel.y);
            send(e);
            step();
        }
    }

    eng::SdlInputTranslator translator_;
};

TEST_F(ObjectListTapsTest, PillsTakeThePressAndThePictureAroundThemAnswers) {
    start_a_play();
    std::vector<game::ObjectListItem*> pills = play()->object_list->items();
    ASSERT_GE(pills.size(), 2u);
    const eng::Rect2 first = pills[0]->global_rect(), second = pills[1]->global_rect();
    ASSERT_EQ(first.position.y, second.position.y) << "the first two pills share a row";

    const struct {
        const char* what;
        Vec2 at;
        bool answered;
    } cases[] = {
        {"a pill's middle", first.center(), false},
        {"a pill's corner", first.position + Vec2(4.0f, first.size.y - 4.0f), false},
        {"another pill", second.center(), false},
        {"the gap between two pills", Vec2((first.end().x + second.position.x) * 0.5f, first.center().y),
         true},
        {"above the pills", Vec2(first.center().x, first.position.y - 30.0f), true},
        {"beside the row", Vec2(first.position.x - 6.0f, first.center().y), true},
    };
    for (const char* device : {"finger", "mouse"}) {
        for (const auto& c : cases) {
            const int before = answers();
            if (device[0] == 'f') {
                finger_press(c.at);
            } else {
                mouse_press(c.at);
            }
            EXPECT_EQ(answers() - before, c.answered ? 1 : 0) << device << " on " << c.what;
            run(1.1);  // past the tap lock of an answered press
        }
    }
}

}  // namespace
