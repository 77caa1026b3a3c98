/*
 * Checks the turning, sliding and fading collage behind the title on a scene tree with a manual
 * clock, so animations move only when a test steps the tree. Most tests use a small hand-built
 * collage of known geometry; the last one loads the shipped scene. The collage's timed methods
 * return a task, and tests sample the collage at the start, half way and at the end of it. Title
 * images are the exception to the manual clock: they decode on worker threads, so tests that need
 * one wait in real time with frames of zero length.
 */
#include "game/title/title_background.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/scene_library.h"
#include "engine/platform/content_root.h"
#include "engine/platform/display.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/color_rect.h"
#include "game/resources/patchwork_unlock_order_resource.h"
#include "game/title/title_node_types.h"
#include "tests/game/services/frame_harness.h"

namespace {

constexpr double STEP = 0.125;  // exact in binary, so times add up without drift
constexpr float NEAR = 1e-3f;

// The transform's x column is where the local x axis points, so its angle is the rotation whatever
// the even scale: a column of (0, 22) gives atan2(22, 0) = π/2. The result lies between -π and π,
// so full turns are lost.
float global_rotation(const eng::CanvasItem& item) {
    const eng::Transform2D g = item.get_global_transform();
    return std::atan2(g.x.y, g.x.x);
}

float global_scale(const eng::CanvasItem& item) { return glm::length(item.get_global_transform().x); }

// A title image decodes on the workers while frames go on: frames of no time, until `arrived` says it is in
// or a few seconds of the clock on the wall have passed. The slide's own time stands still meanwhile.
bool until_title_image(eng::SceneTree& tree, const std::function<bool()>& arrived) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!arrived()) {
        // The image is asked for before the clock, so one already there costs neither a sleep nor
        // a frame. Giving up with false lets the caller fail instead of hanging.
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        tree.step(0.0);
    }
    return true;
}

// A collage of known geometry: a cover and two title objects, one named with a capital as scenes do.
std::unique_ptr<game::TitleBackground> small_collage() {
    auto collage = std::make_unique<game::TitleBackground>("titleBackgroundTest");
    // Names the folder of the title images: with "zandrel" the owl's image is
    // assets/patchworks/zandrel/title_owl.png.
    collage->patchwork_expansion = "zandrel";
    collage->title_scale = 22.0;
    // Added before the title objects, so that they are drawn over the cover. The rectangle inside
    // is what cover() returns.
    auto* holder = collage->add<eng::Control>("HideBackgroundControl");
    holder->add<eng::ColorRect>("HideBackgroundRect", eng::Color(1, 1, 1, 0));
    // The uneven poses give a slide something to undo. To show the owl upright at four times its
    // size the collage must end at rotation -0.3 and scale 4 / 0.5 = 8; the whale needs 0.2 and 4
    // / 0.25 = 16.
    auto* owl = collage->add<eng::Sprite>("TitleOwl");
    owl->set_position({300.0f, -120.0f});
    owl->set_rotation(0.3f);
    owl->set_scale({0.5f, 0.5f});
    owl->hide();
    auto* whale = collage->add<eng::Sprite>("Titlewhale");
    whale->set_position({-250.0f, 400.0f});
    whale->set_rotation(-0.2f);
    whale->set_scale({0.25f, 0.25f});
    whale->hide();
    return collage;
}

// old_root is read when the fixture is constructed, before SetUp changes the root, so TearDown can
// restore it. The tree owns the collage; the pointer is only for access.
struct TitleBackgroundTest : ::testing::Test {
    std::filesystem::path old_root = eng::content_root();
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    game::TitleBackground* collage = nullptr;

    void SetUp() override {
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        collage = static_cast<game::TitleBackground*>(tree.root()->add_child(small_collage()));
    }
    void TearDown() override { eng::set_content_root(old_root); }

    void run(double seconds) { tree.run_for(seconds, STEP); }
    eng::Sprite* object(const char* name) { return collage->find_as<eng::Sprite>(name); }
};

TEST_F(TitleBackgroundTest, ReadyTakesThePoseAtRestWithAClearCover) {
    EXPECT_EQ(collage->position(), eng::Vec2(0.0f));
    EXPECT_EQ(collage->rotation(), 0.0f);
    EXPECT_EQ(collage->scale(), eng::Vec2(22.0f));
    EXPECT_EQ(collage->cover_alpha(), 0.0f);
    EXPECT_EQ(collage->current_title_object(), nullptr);
}

// Each two-second fade is linear, so its half value is the mean of its ends: "dim from clear"
// passes (1.0 + 0.75) / 2 = 0.875. A fade that ends fully transparent also hides the cover node,
// while the others leave it showing.
TEST_F(TitleBackgroundTest, CoverFadesRunFromTheirOwnStartToTheirEnd) {
    using Fade = eng::Task (game::TitleBackground::*)(double);
    const struct {
        const char* name;
        Fade fade;
        float start, half, end;
        bool cover_visible_at_end;
    } cases[] = {
        {"show", &game::TitleBackground::show_title_background, 1.0f, 0.5f, 0.0f, false},
        {"hide", &game::TitleBackground::hide_title_background, 0.0f, 0.5f, 1.0f, true},
        {"dim", &game::TitleBackground::dim_title_background, 0.0f, 0.375f, 0.75f, true},
        {"dim from clear", &game::TitleBackground::dim_title_background_from_clear, 1.0f, 0.875f, 0.75f,
         true},
        {"undim", &game::TitleBackground::undim_title_background, 0.75f, 0.375f, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whatever the cover showed before, each fade starts from its own first value.
        collage->cover()->set_color(eng::Color(0.2f, 0.4f, 0.6f, 0.3f));
        collage->cover()->hide();
        collage->hide();
        // Not `(collage->*c.fade)(2.0)`: on a member of the fixture's base, GCC 12's -fsanitize=vptr
        // loads the object only on the virtual-call path, so a plain member function got a stray `this`.
        eng::Task task = std::invoke(c.fade, collage, 2.0);
        // Checked before any step: the call itself shows both nodes and sets the first value, so
        // no frame can show the old state.
        EXPECT_TRUE(collage->is_visible());
        EXPECT_TRUE(collage->cover()->is_visible());
        EXPECT_FLOAT_EQ(collage->cover_alpha(), c.start);
        run(1.0);
        EXPECT_NEAR(collage->cover_alpha(), c.half, NEAR);
        EXPECT_TRUE(task.pending());
        run(1.0);
        EXPECT_TRUE(task.done());
        EXPECT_EQ(collage->cover_alpha(), c.end);
        EXPECT_EQ(collage->cover()->is_visible(), c.cover_visible_at_end);
        EXPECT_EQ(collage->cover()->color().with_alpha(1.0f), eng::Color(0.2f, 0.4f, 0.6f, 1.0f))
            << "a fade keeps the cover's colour";
    }
}

TEST_F(TitleBackgroundTest, ShowThenHideClearsHoldsAndCoversAgain) {
    eng::Task task = collage->show_then_hide_title_background(4.0);
    // The first second clears the cover and the last one covers it again. The tolerance of 0.13
    // lets the covering start one frame off: a STEP of 0.125 s changes alpha by 0.125.
    const struct {
        double at;
        float alpha;
        float tolerance;
    } samples[] = {{0.0, 1.0f, 0},     {0.5, 0.5f, NEAR},  {1.0, 0.0f, 0}, {2.0, 0.0f, 0},
                   {3.0, 0.0f, 0.13f}, {3.5, 0.5f, 0.13f}, {4.0, 1.0f, 0}};
    double now = 0.0;
    for (const auto& s : samples) {
        run(s.at - now);
        now = s.at;
        EXPECT_NEAR(collage->cover_alpha(), s.alpha, s.tolerance) << "at " << s.at << " s";
    }
    EXPECT_TRUE(task.done());
    EXPECT_TRUE(collage->cover()->is_visible());
}

// The first fade would end at 2.0 s, while the second runs from 0.5 to 1.5 s. Running on to 2.5 s
// passes the first one's end, where a fade still writing would have covered the collage again.
TEST_F(TitleBackgroundTest, ANewerCoverFadeTakesOverFromARunningOne) {
    eng::Task first = collage->hide_title_background(2.0);
    run(0.5);
    eng::Task second = collage->show_title_background(1.0);
    run(1.0);
    EXPECT_TRUE(second.done());
    EXPECT_EQ(collage->cover_alpha(), 0.0f);
    run(1.0);
    EXPECT_TRUE(first.done());
    EXPECT_EQ(collage->cover_alpha(), 0.0f) << "the older fade ends without touching the cover";
}

TEST_F(TitleBackgroundTest, TurningWrapsPastAFullTurnWithoutAJump) {
    // One step turns 1.25 degrees * 0.125 = 0.00273 radians, which carries the angle 0.00173 past
    // the full turn. Two full turns are then taken off, giving -2π + 0.00173, which looks the same
    // on screen.
    collage->set_rotation(static_cast<float>(eng::TAU - 0.001));
    const double step = 1.25 * eng::PI / 180.0 * STEP;
    tree.step(STEP);
    EXPECT_NEAR(collage->rotation(), -eng::TAU - 0.001 + step, 1e-5) << "continues from -2π";
}

TEST_F(TitleBackgroundTest, InAWindowTheTurnShowsInStepsOfAPixelAndKeepsItsPace) {
    eng::Display display(nullptr, {1280, 720});
    display.begin_frame();
    // The collage's middle is the window's top left corner here: the farthest pixel is the opposite corner.
    const float farthest = glm::length(eng::Vec2(1280.0f, 720.0f));
    const double frame = 1.0 / 64.0;
    int shown_steps = 0;
    float shown = collage->rotation();
    // The farthest pixel is about 1469 pixels away, so 1.25 degrees a second moves it about 32
    // pixels a second, or 0.5006 in a frame of 1/64 s. Every second frame therefore gathers just
    // over one pixel and shows a step, at most 320 in 640 frames.
    for (int i = 0; i < 64 * 10; ++i) {
        tree.step(frame);
        if (collage->rotation() == shown) continue;
        const float moved = std::abs(collage->rotation() - shown) * farthest;
        EXPECT_GE(moved, 1.0f - NEAR) << "frame " << i;
        EXPECT_LT(moved, 1.5f) << "frame " << i;
        shown = collage->rotation();
        ++shown_steps;
    }
    EXPECT_LE(shown_steps, 64 * 10 / 2) << "not a new picture every frame";
    const double turned = 1.25 * eng::PI / 180.0 * 10.0;
    // The angle shown may lag behind the true one by less than a pixel, and 1 / farthest is that
    // pixel as an angle.
    EXPECT_NEAR(collage->rotation(), turned, 1.0 / farthest) << "the pace of the turn is kept";
}

TEST_F(TitleBackgroundTest, RotateStopTurnsUprightTheShorterWay) {
    const double pi = eng::PI, tau = eng::TAU;
    const struct {
        double from;
        // Half-way between the start and the upright angle chosen, which may be 0, 2π or -2π. From
        // 5.0 the way on to 2π is 1.28 and the way back 5.0, so the stop goes on and passes 5.64.
        // Once there, the angle is set to a plain 0.
        double half;  // the rotation half-way through the stop
    } cases[] = {
        {1.0, 0.5},
        {-1.0, -0.5},
        {5.0, 5.0 + (tau - 5.0) / 2},    // on past the full turn
        {-5.0, -5.0 - (tau - 5.0) / 2},  // back past it
        {pi, pi / 2},                    // a half turn either way goes the negative way
        {-pi, -pi - pi / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        collage->rotate_start();
        collage->set_rotation(static_cast<float>(c.from));
        eng::Task stop = collage->rotate_stop(2.0);
        EXPECT_FALSE(collage->rotate_enabled);
        run(1.0);
        EXPECT_NEAR(collage->rotation(), c.half, 1e-4);
        run(1.0);
        EXPECT_TRUE(stop.done());
        EXPECT_EQ(collage->rotation(), 0.0f);
        run(1.0);
        EXPECT_EQ(collage->rotation(), 0.0f) << "turning stays off";
    }
}

// Needs a running frame of its own, because the setting lives in the frame's save data and the
// fixture's bare tree has none. It works through rotate_speed, which rotate_stop() does not depend
// on.
TEST_F(TitleBackgroundTest, ReducedMotionStopsTheTurnButNotTheStop) {
    test::FrameEnvironment environment;
    test::RunningFrame frame;
    auto* live = static_cast<game::TitleBackground*>(frame.tree->root()->add_child(small_collage()));
    frame.save->data->set_reduced_motion(true);
    EXPECT_EQ(live->rotate_speed, 0.0);
    frame.tree->run_for(1.0, STEP);
    EXPECT_EQ(live->rotation(), 0.0f);
    live->set_rotation(0.6f);
    eng::Task stop = live->rotate_stop(1.0);
    frame.tree->run_for(0.5, STEP);
    EXPECT_NEAR(live->rotation(), 0.3f, 1e-4);
    frame.tree->run_for(0.5, STEP);
    EXPECT_EQ(live->rotation(), 0.0f);

    // Turning needs both switches: rotate_stop() left it disabled, and reduced motion still holds
    // the speed at 0 until the next line.
    live->rotate_start();
    frame.save->data->set_reduced_motion(false);
    EXPECT_EQ(live->rotate_speed, game::TitleBackground::ROTATE_SPEED_MAX);
    frame.tree->step(STEP);
    EXPECT_NEAR(live->rotation(), 1.25 * eng::PI / 180.0 * STEP, 1e-6) << "turning resumes at once";
}

// Where the collage stands before a slide, read back from its transform as the slide reads it.
TEST_F(TitleBackgroundTest, SlideToBringsTheTitleObjectUprightToTheMiddleAtFourTimesItsSize) {
    const double tau = eng::TAU;
    const struct {
        const char* name;
        const char* object;
        eng::Vec2 position;
        double rotation;        // set on the collage before the slide
        double noted_rotation;  // as the slide reads it: between -π and π
    } cases[] = {
        {"owl", "TitleOwl", {0, 0}, 0.0, 0.0},
        {"OWL", "TitleOwl", {500, -200}, 3.0, 3.0},
        {"whale", "Titlewhale", {-40, 90}, 4.0, 4.0 - tau},
        {"Whale", "Titlewhale", {0, 0}, -6.0, -6.0 + tau},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A collage that kept turning would leave the slide's start angle uncertain.
        collage->rotate_enabled = false;
        collage->set_position(c.position);
        collage->set_rotation(static_cast<float>(c.rotation));
        collage->set_scale(eng::Vec2(22.0f));
        eng::Sprite* target = object(c.object);
        eng::Task slide = collage->slide_to(c.name, 2.0);
        EXPECT_EQ(collage->current_title_object(), target) << "found whatever the letter case";
        EXPECT_TRUE(target->is_visible());

        tree.step(STEP);  // the slide starts in the next frame, from the noted pose
        ASSERT_TRUE(until_title_image(tree, [&] { return target->texture() != nullptr; }))
            << "the title image is loaded for the slide";
        EXPECT_FALSE(
            eng::TextureCache::contains("assets/patchworks/zandrel/title_" + std::string(c.object + 5)));
        // The collage's rotation and the object's add up, so the opposite angle brings the object
        // upright; the scales multiply, so 4 divided by the object's scale shows it at 4. In the
        // "whale" row the angle runs from 4 - 2π = -2.283 to 0.2 and is -1.042 half way.
        const double end_rotation = -target->rotation();
        const float end_scale = 4.0f / target->scale().x;
        run(1.0);
        EXPECT_NEAR(collage->rotation(), (c.noted_rotation + end_rotation) / 2, 1e-3)
            << "the angle moves as a plain number, not the shorter way";
        EXPECT_NEAR(collage->scale().x, (22.0f + end_scale) / 2, 1e-3);
        run(1.0);
        EXPECT_TRUE(slide.done());
        EXPECT_NEAR(global_rotation(*target), 0.0f, 1e-5);
        EXPECT_NEAR(global_scale(*target), 4.0f, 1e-4);
        EXPECT_NEAR(glm::length(target->global_position()), 0.0f, 1e-2);
        EXPECT_FLOAT_EQ(collage->scale().x, end_scale);
    }
}

// slide_back() lets the object go while its image may still be decoding, and a result that comes
// in later must be dropped. The single step is needed because a slide starts only in the next
// frame.
TEST_F(TitleBackgroundTest, AnImageStillOnItsWayWhenTheSlideGoesBackNeverArrives) {
    eng::Task there = collage->slide_to("owl", 1.0);
    tree.step(STEP);  // the slide is under way
    eng::Task back = collage->slide_back(0.25);
    run(0.5);
    EXPECT_TRUE(back.done());
    // Time enough for the decode many times over; the object stays without it.
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        tree.step(0.0);
    }
    EXPECT_FALSE(object("TitleOwl")->texture());
    EXPECT_FALSE(object("TitleOwl")->is_visible());
}

// Two title objects show during the second slide. The first is hidden and loses its texture only
// when that slide has ended, so it does not vanish from view at the start.
TEST_F(TitleBackgroundTest, ANewSlideReleasesThePreviousTitleObject) {
    eng::Task first = collage->slide_to("owl", 1.0);
    run(1.5);
    eng::Task second = collage->slide_to("whale", 1.0);
    EXPECT_TRUE(object("TitleOwl")->is_visible()) << "the previous object stays while the slide runs";
    run(1.5);
    EXPECT_TRUE(second.done());
    EXPECT_FALSE(object("TitleOwl")->is_visible());
    EXPECT_FALSE(object("TitleOwl")->texture());
    EXPECT_EQ(collage->current_title_object(), object("Titlewhale"));
}

TEST_F(TitleBackgroundTest, SlideToAnUnknownNameLeavesTheCollageWhereItIs) {
    eng::LogCapture log;
    collage->rotate_enabled = false;
    collage->set_rotation(0.7f);
    eng::Task slide = collage->slide_to("nowhere", 1.0);
    EXPECT_TRUE(slide.done());
    run(1.0);
    EXPECT_EQ(collage->rotation(), 0.7f);
    EXPECT_EQ(collage->scale(), eng::Vec2(22.0f));
    eng::Task show = collage->show_title_object(1.0);
    EXPECT_TRUE(show.done());
    eng::Task hide = collage->hide_title_object(1.0);
    // The object is looked up as "Title" followed by the given name. Since none was found there is
    // no current object, so both fades log a line and finish at once. The whole log is compared,
    // so an extra line fails too.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"slide_to failure: could not find target object 'Titlenowhere'",
                                        "show_title_object _slide_to_object undefined",
                                        "hide_title_object _slide_to_object undefined"}));
}

TEST_F(TitleBackgroundTest, AMissingTitleImageIsLoggedAndTheSlideStillRuns) {
    eng::LogCapture log;
    // Changed after the collage entered the tree, which works because the image path is put
    // together when a slide asks for it.
    collage->patchwork_expansion = "nowhere";
    eng::Task slide = collage->slide_to("owl", 0.5);
    EXPECT_TRUE(until_title_image(tree, [&] {
        return log.contains("Failed to load title texture: assets/patchworks/nowhere/title_owl.png");
    }));
    run(1.0);
    EXPECT_TRUE(slide.done());
    EXPECT_NEAR(global_scale(*object("TitleOwl")), 4.0f, 1e-4);
}

TEST_F(TitleBackgroundTest, TitleObjectFadesRunBetweenTransparentAndOpaque) {
    // The fades act on the current title object, so a slide has to choose one first. It leaves the
    // owl opaque, and hiding therefore comes before showing.
    eng::Task slide = collage->slide_to("owl", 0.25);
    run(0.5);
    eng::Sprite* owl = object("TitleOwl");
    const struct {
        bool show;
        float start, half, end;
        bool visible_at_end;
    } cases[] = {{false, 1.0f, 0.5f, 0.0f, false}, {true, 0.0f, 0.5f, 1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.show ? "show" : "hide");
        eng::Task fade = c.show ? collage->show_title_object(1.0) : collage->hide_title_object(1.0);
        EXPECT_TRUE(owl->is_visible());
        EXPECT_EQ(owl->modulate().a, c.start);
        run(0.5);
        EXPECT_NEAR(owl->modulate().a, c.half, NEAR);
        run(0.5);
        EXPECT_TRUE(fade.done());
        EXPECT_EQ(owl->modulate(), eng::Color(1, 1, 1, c.end));
        EXPECT_EQ(owl->is_visible(), c.visible_at_end);
    }
}

TEST_F(TitleBackgroundTest, SlideBackReturnsToRestAndLetsTheTitleObjectGo) {
    eng::Task slide = collage->slide_to("whale", 0.5);
    run(1.0);
    // Turning is enabled before the way back, yet the angle must end at exactly 0: the slide holds
    // the turn until it is done, and only the step at the end moves the angle again.
    collage->rotate_start();
    eng::Task back = collage->slide_back(2.0);
    run(1.0);
    EXPECT_NEAR(object("Titlewhale")->modulate().a, 0.5f, NEAR);
    run(1.0);
    EXPECT_TRUE(back.done());
    EXPECT_EQ(collage->position(), eng::Vec2(0.0f));
    EXPECT_EQ(collage->rotation(), 0.0f);
    EXPECT_EQ(collage->scale(), eng::Vec2(22.0f));
    EXPECT_EQ(collage->current_title_object(), nullptr);
    EXPECT_FALSE(object("Titlewhale")->is_visible());
    EXPECT_FALSE(object("Titlewhale")->texture());
    tree.step(STEP);
    EXPECT_GT(collage->rotation(), 0.0f) << "turning goes on from upright";
}

// The shipped collage: every playable patchwork has its title object, and each ends a slide upright at the
// size of its play's picture.
TEST(TitleBackgroundContentTest, TheShippedCollageHoldsEveryPatchworksTitleObject) {
    const auto old_root = eng::content_root();
    eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
    // The scene's node types have to be known before instantiate() can build them.
    game::register_title_node_types();
    auto order = game::PatchworkUnlockOrderResource::load("zandrel");
    ASSERT_TRUE(order);
    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    auto* collage = dynamic_cast<game::TitleBackground*>(
        tree.root()->add_child(eng::SceneLibrary::instantiate("data/zandrel/title_background_zandrel")));
    ASSERT_TRUE(collage);
    EXPECT_EQ(collage->name(), "titleBackgroundZandrel");
    EXPECT_EQ(collage->patchwork_expansion, "zandrel");
    EXPECT_EQ(collage->title_scale, 22.0);
    ASSERT_TRUE(collage->texture());
    const eng::Vec2 picture = collage->texture()->size();
    // At view size 22 the shorter edge of the view spans 1000 picture pixels: a 2:1 view's diagonal fits.
    EXPECT_GE(std::min(picture.x, picture.y), 1000.0f * std::sqrt(5.0f));
    ASSERT_TRUE(collage->cover());
    // The collage draws its picture and the backdrop round it; the cover covers all of that.
    const eng::Rect2 drawn = collage->get_rect();
    EXPECT_GT(drawn.size.x, picture.x);
    EXPECT_EQ(collage->cover()->size(), drawn.size) << "the cover covers all that the collage draws";
    // Holds only at rest, before any step: the collage stands unrotated at the origin, so its
    // local corner is just multiplied by the title scale of 22.
    EXPECT_EQ(collage->cover()->global_rect().position, drawn.position * 22.0f) << "and lies over it";

    collage->rotate_enabled = false;  // as the jumps stop it before a slide
    for (const auto& entry : order->patchwork_unlock_order) {
        if (entry->patchwork_name == "final") continue;
        SCOPED_TRACE(entry->patchwork_name);
        // The collage is not reset between patchworks, so each slide starts from the pose in which
        // the previous one ended.
        eng::Task slide = collage->slide_to(entry->patchwork_name, 0.5);
        eng::Sprite* object = collage->current_title_object();
        ASSERT_TRUE(object);
        ASSERT_TRUE(until_title_image(tree, [&] { return object->texture() != nullptr; }));
        EXPECT_GT(object->index_in_parent(), collage->cover()->parent()->index_in_parent())
            << "title objects are drawn over the cover";
        tree.run_for(1.0, STEP);
        EXPECT_TRUE(slide.done());
        // Upright at the middle, and as large as the play's picture of that patchwork.
        EXPECT_NEAR(global_rotation(*object), 0.0f, 1e-4);
        EXPECT_NEAR(glm::length(object->global_position()), 0.0f, 0.5f);
        const eng::Vec2 shown = object->texture()->size() * global_scale(*object);
        // The object is shown at four times its image's size, so a tolerance of 4 is one image
        // pixel: an image 250 wide stands for a play's picture of 996 to 1004.
        EXPECT_NEAR(shown.x, entry->size.x, 4.0f);
        EXPECT_NEAR(shown.y, entry->size.y, 4.0f);
    }
    // The collage leaves the tree before the scene and texture caches are cleared, and the content
    // root is restored last.
    tree.root()->remove_child(collage);
    eng::SceneLibrary::clear_cache();
    eng::TextureCache::clear();
    eng::set_content_root(old_root);
}

}  // namespace
