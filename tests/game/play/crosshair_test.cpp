// Both crosshairs' fades and drawing, the camera's choice of one and its showing and hiding, and the
// world-anchored element.
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "engine/core/canvas_layer.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_map.h"
#include "engine/platform/content_root.h"
#include "engine/platform/display.h"
#include "engine/platform/os.h"
#include "engine/render/canvas.h"
#include "engine/render/shader_material.h"
#include "engine/render/sprite_batch.h"
#include "engine/ui/gui.h"
#include "game/play/camera_main.h"
#include "game/play/crosshair_adaptive.h"
#include "game/play/crosshair_simple.h"
#include "game/play/position_object_at_world.h"
#include "game/services/resolution_monitor.h"

namespace {

using game::CameraMain;
using game::Crosshair;
using game::CrosshairAdaptive;
using game::CrosshairSimple;

// A sixty-fourth of a second is an exact binary fraction, so repeated steps add up without
// rounding. The tests can therefore count frames and compare for equality: 16 steps are 0.25 s and
// 32 steps are 0.5 s.
constexpr double STEP = 1.0 / 64.0;

// The tree runs on a manual clock, so fades and timers move only when a test calls tree.step. The
// plain tests and the parameterised camera suite both build on this fixture, and the raw pointers
// are good for as long as the tree that holds the nodes.
struct CrosshairTest : ::testing::Test {
    void SetUp() override {
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        display.begin_frame();
        // The crosshairs centre themselves in the visible area, so the Gui is tied to the 1000x800
        // display before they are added.
        eng::Gui::global().follow_display(display);
        layer = tree.root()->add<eng::CanvasLayer>("UI");
        simple = layer->add<CrosshairSimple>();
        adaptive = layer->add<CrosshairAdaptive>();
    }
    void TearDown() override {
        // The feature override and the Gui's visible size are process-wide. Without this reset a
        // later test would inherit the build features or the window size of this one.
        eng::Os::set_features_override(std::nullopt);
        eng::Gui::global().set_visible_size({1280, 720});
    }

    // The colours of the vertices the item draws on its own.
    static std::set<std::uint32_t> drawn_colors(eng::CanvasItem& item) {
        // Calling _draw on a private batch needs neither a window nor a tree step. The set keeps
        // one entry for each distinct packed colour, and an empty set means that the item emitted
        // no vertices.
        eng::SpriteBatch batch;
        eng::Canvas canvas(batch);
        item._draw(canvas);
        std::set<std::uint32_t> colors;
        for (const eng::BatchVertex& v : batch.vertices()) colors.insert(v.color);
        return colors;
    }

    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    // This size puts the centre at (500, 400), the value the position checks are written against.
    eng::Display display{nullptr, {1000, 800}};
    eng::CanvasLayer* layer = nullptr;
    CrosshairSimple* simple = nullptr;
    CrosshairAdaptive* adaptive = nullptr;
};

TEST_F(CrosshairTest, StartsHiddenTransparentIdleAndCentred) {
    for (Crosshair* c : {static_cast<Crosshair*>(simple), static_cast<Crosshair*>(adaptive)}) {
        EXPECT_FALSE(c->is_visible());
        EXPECT_EQ(c->color().a, 0.0f);
        EXPECT_FALSE(c->is_processing());
        EXPECT_EQ(c->mouse_filter(), eng::Control::MouseFilter::IGNORE);
        // The position is the top left corner, so half the size is added to reach the centre.
        EXPECT_EQ(c->position() + c->size() * 0.5f, eng::Vec2(500, 400));
    }
    display.set_window_size({600, 300});
    // No tree step follows the resize: begin_frame alone has to bring the crosshair to the new
    // centre, even while it is hidden and not processing.
    display.begin_frame();
    EXPECT_EQ(simple->position() + simple->size() * 0.5f, eng::Vec2(300, 150));
    // A new size must move the corner and not the centre: 80x60 around (300, 150) puts the corner
    // at (260, 120).
    simple->set_size({80, 60});
    EXPECT_EQ(simple->position() + simple->size() * 0.5f, eng::Vec2(300, 150));
}

TEST_F(CrosshairTest, FadesInOverAQuarterSecondAndOutOverHalf) {
    for (Crosshair* c : {static_cast<Crosshair*>(simple), static_cast<Crosshair*>(adaptive)}) {
        c->set_show_crosshair(true);
        EXPECT_TRUE(c->is_processing());
        tree.step(STEP);
        EXPECT_TRUE(c->is_visible());
        // One step adds (1/64) / 0.25 = 0.0625 of strength, so 16 steps fill it.
        EXPECT_DOUBLE_EQ(c->fade(), STEP / 0.25);
        // With the step above this makes 21 steps where 16 are enough, so the strength must also
        // stop at 1.
        for (int i = 0; i < 20; ++i) tree.step(STEP);
        EXPECT_EQ(c->fade(), 1.0);
        EXPECT_TRUE(c->is_processing());  // it stays on while shown

        c->set_show_crosshair(false);
        // Fading out runs at half the speed: 16 steps are 0.25 s of the 0.5 s and take away
        // exactly half the strength.
        for (int i = 0; i < 16; ++i) tree.step(STEP);
        EXPECT_DOUBLE_EQ(c->fade(), 0.5);
        EXPECT_TRUE(c->is_visible());
        // The 32nd step reaches zero, and that same step must hide the crosshair and switch its
        // processing off.
        for (int i = 0; i < 16; ++i) tree.step(STEP);
        EXPECT_EQ(c->fade(), 0.0);
        EXPECT_FALSE(c->is_visible());
        EXPECT_FALSE(c->is_processing());
    }
}

TEST_F(CrosshairTest, ShownAndHiddenWithinTheFadeInTurnsBackFromWhereItGot) {
    simple->set_show_crosshair(true);
    for (int i = 0; i < 8; ++i) tree.step(STEP);  // half-way in
    EXPECT_DOUBLE_EQ(simple->fade(), 0.5);
    simple->set_show_crosshair(false);
    tree.step(STEP);
    // The fade-out carries on from the strength reached and does not restart from 1: 0.5 - 1/32 =
    // 0.46875.
    EXPECT_DOUBLE_EQ(simple->fade(), 0.5 - STEP / 0.5);
    // The count starts at 1 because one step of the fade-out has already been taken.
    int frames = 1;
    // The cap of 100 makes a crosshair that never stops processing fail the test instead of
    // hanging it.
    while (simple->is_processing() && frames < 100) {
        tree.step(STEP);
        ++frames;
    }
    EXPECT_EQ(frames, 16);  // half a strength at 1 / 0.5 s
    EXPECT_FALSE(simple->is_visible());
    // -1 lies outside the 0 to 1 range of strengths, so whatever is shown next differs from it and
    // gets drawn.
    EXPECT_EQ(simple->prev_fade_drawn(), -1.0);
}

TEST_F(CrosshairTest, SimpleRingsAreAnOutlineAndAWhiteLineAtTheStrength) {
    simple->set_show_crosshair(true);
    // Eight steps give a strength of 0.5. The outline's own alpha of 0.85 is multiplied by it to
    // 0.425, while the white line takes the 0.5 as it is.
    for (int i = 0; i < 8; ++i) tree.step(STEP);
    const std::set<std::uint32_t> colors = drawn_colors(*simple);
    // Cores at the fade; fringes fully transparent.
    EXPECT_TRUE(colors.count(eng::SpriteBatch::pack(eng::Color(0, 0, 0, 0.85f * 0.5f))));
    EXPECT_TRUE(colors.count(eng::SpriteBatch::pack(eng::Color(1, 1, 1, 0.5f))));
    EXPECT_EQ(simple->color().a, 0.0f);  // its own rectangle stays clear
}

TEST_F(CrosshairTest, SimpleDrawsNothingAtAFadeOfAThousandthOrLess) {
    simple->set_show_crosshair(true);
    // 0.00025 s / 0.25 s = 0.001. The limit is inclusive, so exactly this strength draws nothing,
    // and the second such step, at 0.002, draws.
    tree.step(0.00025);  // a fade of 0.001
    ASSERT_DOUBLE_EQ(simple->fade(), 0.001);
    EXPECT_TRUE(drawn_colors(*simple).empty());
    tree.step(0.00025);
    EXPECT_FALSE(drawn_colors(*simple).empty());
}

TEST_F(CrosshairTest, SimpleRedrawsOnlyWhenTheStrengthMovesOrItsShapeChanges) {
    simple->set_show_crosshair(true);
    for (int i = 0; i < 16; ++i) tree.step(STEP);  // fully in after 16 frames
    const int after_fade_in = simple->redraw_count();
    // Each of the 16 steps changes the strength, so each costs one redraw. The ten steps that
    // follow leave it at 1 and must cost none.
    EXPECT_EQ(after_fade_in, 16);
    for (int i = 0; i < 10; ++i) tree.step(STEP);
    EXPECT_EQ(simple->redraw_count(), after_fade_in);
    EXPECT_EQ(simple->prev_fade_drawn(), 1.0);

    // A new radius changes the picture while the strength stays the same, so the remembered
    // strength is reset. The two setters here account for two redraws before any step is taken.
    simple->set_ring_radius_px(20.0f);
    EXPECT_EQ(simple->prev_fade_drawn(), -1.0);
    simple->set_size({80, 80});
    EXPECT_EQ(simple->redraw_count(), after_fade_in + 2);
    tree.step(STEP);  // the strength is drawn again after the reset
    EXPECT_EQ(simple->redraw_count(), after_fade_in + 3);
}

TEST_F(CrosshairTest, AdaptiveLoadsItsShaderAndPassesEveryParameter) {
    ASSERT_TRUE(adaptive->material());
    EXPECT_EQ(adaptive->material()->shader()->name(), CrosshairAdaptive::SHADER_PATH);
    // The parameter is looked up again on each call, so the checks after the setters read the
    // material's present values. No tree step comes between, which means the setters must pass
    // their values on at once.
    auto param = [&](const char* name) { return adaptive->material()->get_shader_parameter(name); };
    // Guards the dereference in the next check, as the lookup can come back empty.
    ASSERT_TRUE(param("rect_size"));
    EXPECT_EQ(std::get<eng::Vec2>(*param("rect_size")), Crosshair::DEFAULT_SIZE);
    EXPECT_EQ(std::get<float>(*param("radius_px")), 12.0f);
    EXPECT_EQ(std::get<float>(*param("line_width_px")), 2.0f);
    EXPECT_EQ(std::get<float>(*param("luminance_threshold")), 0.5f);
    EXPECT_EQ(std::get<float>(*param("luminance_feather")), 0.08f);

    adaptive->set_ring_radius_px(15.0f);
    adaptive->set_line_width_px(3.0f);
    adaptive->set_luminance_threshold(0.4f);
    adaptive->set_luminance_feather(0.2f);
    adaptive->set_size({64, 32});
    EXPECT_EQ(std::get<float>(*param("radius_px")), 15.0f);
    EXPECT_EQ(std::get<float>(*param("line_width_px")), 3.0f);
    EXPECT_EQ(std::get<float>(*param("luminance_threshold")), 0.4f);
    EXPECT_EQ(std::get<float>(*param("luminance_feather")), 0.2f);
    EXPECT_EQ(std::get<eng::Vec2>(*param("rect_size")), eng::Vec2(64, 32));
}

TEST_F(CrosshairTest, AdaptiveColourIsWhiteAtTheStrength) {
    adaptive->set_show_crosshair(true);
    for (int i = 0; i < 4; ++i) tree.step(STEP);
    // Four steps give 4 x 0.0625 = 0.25.
    EXPECT_EQ(adaptive->color(), eng::Color(1, 1, 1, 0.25f));
    // The whole set is compared, so every vertex must carry this one colour. The simple crosshair
    // instead draws several colours and keeps its own colour clear.
    EXPECT_EQ(drawn_colors(*adaptive),
              std::set<std::uint32_t>{eng::SpriteBatch::pack(eng::Color(1, 1, 1, 0.25f))});
}

TEST_F(CrosshairTest, AdaptiveKeepsTheMaterialTheSceneGave) {
    auto own = std::make_shared<eng::ShaderMaterial>(eng::Shader::from_source("void main() {}", "own"));
    auto given = std::make_unique<CrosshairAdaptive>("Given");
    // The material is set before the node joins the tree, so the crosshair already has one when it
    // is added and must not replace it with its own.
    given->set_material(own);
    auto* placed = static_cast<CrosshairAdaptive*>(layer->add_child(std::move(given)));
    EXPECT_EQ(placed->material(), own);
    // The parameters are still written into the given material, even though its shader source
    // declares none of them.
    EXPECT_TRUE(own->get_shader_parameter("rect_size"));
}

TEST_F(CrosshairTest, AdaptiveWithoutItsShaderSaysSoAndDrawsNothing) {
    // The root changes only after SetUp has added its two crosshairs, so just the one added below
    // looks for its shader here.
    eng::set_content_root(PATCHWORK_TEST_FIXTURES_DIR);
    eng::LogCapture log;
    auto* lost = layer->add<CrosshairAdaptive>("Lost");
    EXPECT_FALSE(lost->material());
    EXPECT_TRUE(log.contains("CrosshairAdaptive: no shader 'shaders/crosshair_adaptive'"));
    lost->set_show_crosshair(true);
    // A full second is well past the quarter-second fade-in, so the empty drawing cannot be put
    // down to a strength of zero.
    tree.step(1.0);
    EXPECT_TRUE(drawn_colors(*lost).empty());
}

// --- The camera's crosshair ---------------------------------------------------------------------------

struct CameraCrosshairCase {
    // This name also becomes the suffix of the generated test's name, so it must be unique and
    // hold only letters, digits and underscores.
    const char* name;
    std::vector<std::string> features;
    bool give_simple;
    bool give_adaptive;
    const char* chosen;  // null: none
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CameraCrosshairCase& c, std::ostream* os) { *os << c.name; }

// CrosshairTest is already a gtest fixture, so only the parameter interface is added to it;
// TestWithParam would bring in a second Test base.
class CameraCrosshair : public CrosshairTest, public ::testing::WithParamInterface<CameraCrosshairCase> {
  protected:
    CameraMain* start_camera() {
        const CameraCrosshairCase& c = GetParam();
        // The features decide which crosshair the camera takes, so they are in place before the
        // camera exists.
        eng::Os::set_features_override(c.features);
        eng::InputMap::global().load_default_actions();
        // The input map is shared by the whole process; a press left over from another test would
        // scroll the camera.
        eng::InputMap::global().release_all();
        auto camera = std::make_unique<CameraMain>();
        if (c.give_simple) camera->set_crosshair_simple(simple);
        if (c.give_adaptive) camera->set_crosshair_adaptive(adaptive);
        // Both start hidden, so they are shown here to let the test see the camera hide the one it
        // does not choose.
        simple->show();
        adaptive->show();
        return static_cast<CameraMain*>(tree.root()->add_child(std::move(camera)));
    }
};

TEST_P(CameraCrosshair, ChosenByBuildOneFrameAfterStartAndShownOnlyWhileTheStickScrolls) {
    const CameraCrosshairCase& c = GetParam();
    CameraMain* camera = start_camera();
    EXPECT_EQ(camera->current_crosshair(), nullptr);
    tree.step(STEP);
    Crosshair* want = c.chosen == nullptr                 ? nullptr
                      : std::string(c.chosen) == "simple" ? static_cast<Crosshair*>(simple)
                                                          : static_cast<Crosshair*>(adaptive);
    ASSERT_EQ(camera->current_crosshair(), want);
    if (want == simple) EXPECT_FALSE(adaptive->is_visible());
    if (want == adaptive) EXPECT_FALSE(simple->is_visible());

    camera->set_patchwork_size({4000, 3000}, 1.0);
    // Starting a play hides the crosshair, as the end of this test checks, so it has to come
    // before the scroll that shows it.
    camera->_on_game_active(true);
    eng::InputMap::global().action_press("left_joystick_right", 1.0f);
    tree.step(STEP);
    // Released after a single step, so that step is the last scroll and the timer runs down from
    // there.
    eng::InputMap::global().action_release("left_joystick_right");
    // The timer is still full: the step that scrolls sets it without also counting it down. This
    // holds even where no crosshair was chosen.
    EXPECT_EQ(camera->fade_crosshair_timer(), CameraMain::FADE_CROSSHAIR_TIME);
    for (Crosshair* x : {static_cast<Crosshair*>(simple), static_cast<Crosshair*>(adaptive)}) {
        // This reads the requested state and not the visibility, which lags behind through the
        // fade. With no choice made, neither crosshair may be asked to show.
        EXPECT_EQ(x->show_crosshair(), x == want) << x->name();
    }
    if (want == nullptr) return;

    // Hidden 6 s after the last scroll.
    for (int i = 0; i < 6 * 64 - 1; ++i) tree.step(STEP);
    // 383 of the 384 steps have passed, leaving 1/64 s on the timer.
    EXPECT_TRUE(want->show_crosshair());
    tree.step(STEP);
    EXPECT_FALSE(want->show_crosshair());
    EXPECT_EQ(camera->fade_crosshair_timer(), 0.0);

    // And whenever a play starts or ends.
    for (bool active : {true, false}) {
        // Asked to show again before each signal, since the one before has just hidden it.
        want->set_show_crosshair(true);
        camera->_on_game_active(active);
        EXPECT_FALSE(want->show_crosshair());
    }
}

// The last two cases withhold the crosshair that the build would take. The camera must then go
// without one and not fall back on the other.
INSTANTIATE_TEST_SUITE_P(
    Builds, CameraCrosshair,
    ::testing::Values(CameraCrosshairCase{"desktop", {"zandrel", "pc"}, true, true, "adaptive"},
                      CameraCrosshairCase{"mobile", {"zandrel", "mobile"}, true, true, "simple"},
                      CameraCrosshairCase{"no_simple_setting", {"zandrel", "mobile"}, false, true, nullptr},
                      CameraCrosshairCase{"no_adaptive_setting", {"zandrel", "pc"}, true, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The world-anchored element -----------------------------------------------------------------------

TEST_F(CrosshairTest, AWorldAnchoredElementKeepsItsTopCentreOnItsPatchworkPoint) {
    tree.root()->add<game::ResolutionMonitor>();
    // The label must know its camera as soon as it is added, so the camera goes into the tree
    // first.
    auto* camera = tree.root()->add<CameraMain>();
    auto* label = layer->add<game::PositionObjectAtWorld>("FoundLabel");
    EXPECT_EQ(label->camera_main(), camera);
    EXPECT_FALSE(label->is_visible());
    label->set_size({120, 30});
    camera->set_position({250, -40});
    camera->_set_orthographic_size(2.0);  // visible area 1000x800: a scale of 0.8

    // Hidden, it stays where it is.
    label->set_world_position({250, -40});
    tree.step(STEP);
    EXPECT_EQ(label->position(), eng::Vec2(0, 0));

    label->show();
    tree.step(STEP);
    // The camera looks straight at the label's point, which therefore falls on the centre (500,
    // 400) at any scale. The label is 120 wide, so its left edge is 60 to the left, and its top
    // edge is on the point.
    EXPECT_EQ(label->position(), eng::Vec2(500 - 60, 400));

    label->set_world_position({350, 10});
    camera->set_position({300, 0});
    camera->_set_orthographic_size(1.0);
    tree.step(STEP);
    EXPECT_EQ(label->position() + eng::Vec2(60, 0), camera->world_to_screen({350, 10}));
    // The point is (50, 10) from the camera, and 0.8 of that is (40, 8). The top centre lands on
    // (540, 408) and the corner on (480, 408).
    EXPECT_EQ(label->position(), eng::Vec2(500 + 50 * 0.8f - 60, 400 + 10 * 0.8f));
}

}  // namespace
