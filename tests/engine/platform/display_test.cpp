// The display service without a window: notices reach the tree, scaling waits a frame, fallbacks log once.
#include "engine/platform/display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

namespace {

// Keeps notices in the order they arrive, so a test can compare the whole list and also fail on an
// extra or repeated one. The scaling test reads the list without clearing it first, so nothing
// that SetUp does may reach the recorder.
struct Recorder : eng::Node {
    using Node::Node;
    std::vector<int> seen;
    void _notification(int what) override { seen.push_back(what); }
};

class DisplayTest : public testing::Test {
  protected:
    // The tree comes before the display, which is not handed it and yet has to reach it with its
    // notices. With a null window the display works from the 1280x720 given here.
    void SetUp() override {
        tree_ = std::make_unique<eng::SceneTree>(eng::TreeOptions{true});
        recorder_ = tree_->root()->add<Recorder>("recorder");
        // Paused nodes still get the notices.
        recorder_->set_process_mode(eng::ProcessMode::PAUSABLE);
        tree_->set_paused(true);
        display_ = std::make_unique<eng::Display>(nullptr, eng::Vec2i(1280, 720));
        display_->set_design_viewport({1000, 1000});
    }
    // Clears the list first, so the result holds only what was sent inside handle_event itself; a
    // notice put off to the next frame would not show up here.
    std::vector<int> seen_after(const SDL_Event& e) {
        recorder_->seen.clear();
        display_->handle_event(e);
        return recorder_->seen;
    }
    // Members are destroyed in reverse order, so the display goes before the tree it notifies. The
    // recorder is a plain pointer to a node added under the tree's root and must not be used after
    // the tree is gone.
    std::unique_ptr<eng::SceneTree> tree_;
    Recorder* recorder_ = nullptr;
    std::unique_ptr<eng::Display> display_;
};

TEST_F(DisplayTest, ScalingChangesFromTheNextFrameWithOneNotice) {
    int signals = 0;
    display_->visible_size_changed.connect([&] { ++signals; });
    EXPECT_EQ(display_->visible_size(), eng::Vec2(1280, 720));
    // The request only waits here: the size stays 1280x720 until begin_frame, then becomes 1280 /
    // 2 by 720 / 2, which is 640x360.
    display_->set_content_scale(eng::ContentScaleMode::FIXED, 2.0f);
    EXPECT_EQ(display_->visible_size(), eng::Vec2(1280, 720));
    display_->begin_frame();
    EXPECT_EQ(display_->visible_size(), eng::Vec2(640, 360));
    EXPECT_EQ(recorder_->seen, std::vector<int>{eng::NOTIFICATION_VISIBLE_SIZE_CHANGED});
    EXPECT_EQ(signals, 1);
    // The same scaling again changes nothing and says nothing.
    display_->set_content_scale(eng::ContentScaleMode::FIXED, 2.0f);
    display_->begin_frame();
    EXPECT_EQ(signals, 1);
    // A window resize is noticed at the next frame.
    display_->set_window_size({1000, 800});
    display_->begin_frame();
    // The fixed factor of 2 still holds after the resize, so 1000x800 pixels show 500x400 units.
    EXPECT_EQ(display_->visible_size(), eng::Vec2(500, 400));
    EXPECT_EQ(signals, 2);

    eng::LogCapture log;
    // A refused request is dropped whole: the mode stays FIXED as well as the factor staying 2.
    // For the window size, one side of zero is enough to be refused, and each refusal logs its own
    // line.
    display_->set_content_scale(eng::ContentScaleMode::FITTED, 0.0f);
    display_->set_window_size({0, 10});
    display_->begin_frame();
    EXPECT_EQ(display_->content_scale(), (eng::DisplayScaling{eng::ContentScaleMode::FIXED, 2.0f}));
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("content scale factor 0 refused"));
    EXPECT_TRUE(log.contains("window size 0x10 refused"));
}

TEST_F(DisplayTest, WindowPointsMapToVisibleUnitsUnderBothModes) {
    struct Case {
        eng::ContentScaleMode mode;
        float factor;
        eng::Vec2 window_point;
        eng::Vec2 visible_point;
    } cases[] = {
        {eng::ContentScaleMode::FIXED, 1.0f, {640, 360}, {640, 360}},
        {eng::ContentScaleMode::FIXED, 2.0f, {1280, 720}, {640, 360}},
        // Fitted at 2 over a 1000 square design: 500 units of height over 720 pixels.
        {eng::ContentScaleMode::FITTED, 2.0f, {0, 720}, {0, 500}},
        {eng::ContentScaleMode::FITTED, 2.0f, {1280, 360}, {500.0f * 1280 / 720, 250}},
    };
    for (const Case& c : cases) {
        display_->set_content_scale(c.mode, c.factor);
        // Without this call the mapping would still be that of the case before, since a new
        // scaling takes effect only when a frame begins.
        display_->begin_frame();
        // For the last case one unit is 720 / 500 = 1.44 pixels, so 360 pixels down is 250 units
        // and 1280 across is about 888.9.
        eng::Vec2 v = display_->window_to_visible(c.window_point);
        EXPECT_NEAR(v.x, c.visible_point.x, 1e-3f);
        EXPECT_NEAR(v.y, c.visible_point.y, 1e-3f);
        // Input events go through this mapping, so it has to agree with window_to_visible, or
        // clicks would land beside what is drawn.
        EXPECT_NEAR(display_->input_mapping().map(c.window_point).x, v.x, 1e-3f);
        EXPECT_NEAR(display_->input_mapping().map(c.window_point).y, v.y, 1e-3f);
        // And back to the pixel it came from.
        eng::Vec2 back = display_->visible_to_pixels().xform(v);
        EXPECT_NEAR(back.x, c.window_point.x, 1e-2f);
    }
}

TEST_F(DisplayTest, SystemEventsBecomeNoticesOfThePausedTree) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_EQ(seen_after(e), std::vector<int>{eng::NOTIFICATION_APPLICATION_FOCUS_OUT});
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    EXPECT_EQ(seen_after(e), std::vector<int>{eng::NOTIFICATION_APPLICATION_FOCUS_IN});
    // SDL_Event is a union, so it is zeroed before another member is filled in; bytes left from
    // the window event could otherwise be read as key fields.
    e = {};
    e.type = SDL_APP_DIDENTERFOREGROUND;
    EXPECT_EQ(seen_after(e), std::vector<int>{eng::NOTIFICATION_APPLICATION_RESUMED});

    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    recorder_->seen.clear();
    // The back key stays an input event too.
    EXPECT_FALSE(display_->handle_event(e));
    EXPECT_EQ(recorder_->seen, std::vector<int>{eng::NOTIFICATION_WM_GO_BACK_REQUEST});
    // A held key sends repeats, and these give no notice, so one press asks to go back once.
    e.key.repeat = 1;
    EXPECT_EQ(seen_after(e), std::vector<int>{});
    // Repeat is put back to 0 so that only the scancode can be the reason Escape gives no notice.
    e.key.repeat = 0;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    EXPECT_EQ(seen_after(e), std::vector<int>{});

    e = {};
    e.type = SDL_QUIT;
    EXPECT_EQ(seen_after(e), std::vector<int>{eng::NOTIFICATION_WM_CLOSE_REQUEST});
    // The quit event does two things: it sends the close notice and marks the tree as asked to
    // quit.
    EXPECT_TRUE(tree_->quit_requested());
}

TEST_F(DisplayTest, HeadlessScreenAndWindowState) {
    // The capture starts before the first query, because each fallback is logged only once and
    // would otherwise be missed.
    eng::LogCapture log;
    // No system display at all: fallbacks, each told once.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(display_->screen_size(), eng::Vec2i(1920, 1080));
        EXPECT_EQ(display_->screen_dpi(), 96.0f);
    }
    EXPECT_EQ(log.count("reports no DPI"), 1);
    EXPECT_EQ(log.count("reports no screen size"), 1);
    // With no system display the safe area is the whole fallback screen.
    EXPECT_EQ(display_->safe_area(), eng::Rect2(0, 0, 1920, 1080));

    display_->set_window_position({30, 40});
    EXPECT_EQ(display_->window_position(), eng::Vec2i(30, 40));
    display_->set_fullscreen(true);
    EXPECT_TRUE(display_->is_fullscreen());
    // Fullscreen takes the fallback screen's size, and leaving it brings back the 1280x720 from
    // before.
    EXPECT_EQ(display_->window_size(), eng::Vec2i(1920, 1080));
    display_->set_fullscreen(false);
    EXPECT_EQ(display_->window_size(), eng::Vec2i(1280, 720));
    display_->quit(3);
    EXPECT_TRUE(tree_->quit_requested());
    EXPECT_EQ(tree_->exit_code(), 3);
}

}  // namespace
