/*
 * Feeds hand-built SDL events to SdlInputTranslator and compares the engine events that come back,
 * mostly as short texts. The small builders fill in just the fields a test needs, and describe
 * flattens the returned list so that a whole step can be compared at once. A translator remembers
 * held buttons, fingers and the last mouse position between calls, so the steps inside a test
 * depend on their order. Each test makes its own translator, and those that check positions give
 * it a mapping first.
 */
#include "engine/input/sdl_input_translator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The default `which` of 0 stands for an ordinary mouse. Passing SDL_TOUCH_MOUSEID instead marks
// the event as SDL's mouse copy of a touch, which the translator must treat differently.
SDL_Event mouse_button(Uint32 type, int button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = static_cast<Uint8>(button);
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.clicks = 1;
    return e;
}

SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels. The default
// 0.5, 0.5 is the middle, so it arrives as (50,50) under a 100x100 identity mapping.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x = 0.5f, float y = 0.5f) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A short readable form of the events, "touch 0 down (x,y)" and the like.
std::vector<std::string> describe(const eng::SdlInputTranslator::Events& events) {
    std::vector<std::string> out;
    // The casts cut off the fraction instead of rounding, so a y of 719.47 is written as 719.
    auto at = [](eng::Vec2 p) {
        return " (" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ")";
    };
    // The order of the texts is the order of the events, so comparisons check the order too. An
    // event of another type, such as a key, adds no text.
    for (const auto& e : events) {
        if (auto* t = e->as<eng::InputEventScreenTouch>()) {
            // Cancel is tested before pressed, so a cancelled touch reads "cancel" whatever its
            // pressed flag holds.
            out.push_back("touch " + std::to_string(t->index) +
                          (t->canceled  ? " cancel"
                           : t->pressed ? " down"
                                        : " up") +
                          at(t->position));
        } else if (auto* d = e->as<eng::InputEventScreenDrag>()) {
            out.push_back("drag " + std::to_string(d->index) + at(d->position));
        } else if (auto* b = e->as<eng::InputEventMouseButton>()) {
            out.push_back("mouse " + std::to_string(b->button) + (b->pressed ? " down" : " up") +
                          at(b->position));
        } else if (auto* m = e->as<eng::InputEventMouseMotion>()) {
            out.push_back("move" + at(m->position));
        }
    }
    return out;
}

// The left button adds a touch with index 0 after its mouse event, and motion adds a drag only
// while that button is held. The right button, pressed and released in the middle of the hold,
// adds no touch, and the move after the left release brings no drag.
TEST(SdlInputTranslatorTest, TheMouseActsAsFingerZero) {
    eng::SdlInputTranslator translator;
    translator.set_mapping(eng::WindowToVisible::identity({1280, 720}));
    struct Step {
        SDL_Event event;
        std::vector<std::string> expected;
    };
    const Step steps[] = {
        {mouse_motion(10, 20), {"move (10,20)"}},
        {mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
         {"mouse 1 down (10,20)", "touch 0 down (10,20)"}},
        {mouse_motion(30, 40), {"move (30,40)", "drag 0 (30,40)"}},
        {mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 40), {"mouse 3 down (30,40)"}},
        {mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 30, 40), {"mouse 3 up (30,40)"}},
        {mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40),
         {"mouse 1 up (30,40)", "touch 0 up (30,40)"}},
        {mouse_motion(50, 60), {"move (50,60)"}},
        // SDL's mouse copies of touches stay mouse events but bring no second touch: the touch itself
        // arrives as a touch.
        {mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID), {"mouse 1 down (5,5)"}},
        {mouse_motion(6, 6, SDL_TOUCH_MOUSEID), {"move (6,6)"}},
        {mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 6, 6, SDL_TOUCH_MOUSEID), {"mouse 1 up (6,6)"}},
    };
    int i = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(describe(translator.translate(step.event)), step.expected) << "step " << i++;
    }
}

// A new finger takes the lowest free index, and a release frees its index for the next finger.
// SDL's own ids may be any number, while the indexes stay small.
TEST(SdlInputTranslatorTest, FingerIdsBecomeSmallIndexesReusedAfterRelease) {
    eng::SdlInputTranslator translator;
    translator.set_mapping(eng::WindowToVisible::identity({100, 100}));
    struct Step {
        Uint32 type;
        SDL_FingerID id;
        int index;  // -1: no event
    };
    // Ids 9001, 4242 and 77 take 0, 1 and 2. Once 9001 lifts, 123456 gets 0 rather than 3, and 5
    // likewise inherits 1 from 4242. Id 31337 was never pressed, so its motion and release give
    // nothing. After all are up, 6 starts again at 0.
    const Step steps[] = {
        {SDL_FINGERDOWN, 9001, 0},     {SDL_FINGERDOWN, 4242, 1}, {SDL_FINGERDOWN, 77, 2},
        {SDL_FINGERMOTION, 4242, 1},   {SDL_FINGERUP, 9001, 0},   {SDL_FINGERDOWN, 123456, 0},
        {SDL_FINGERUP, 4242, 1},       {SDL_FINGERDOWN, 5, 1},    {SDL_FINGERUP, 31337, -1},
        {SDL_FINGERMOTION, 31337, -1}, {SDL_FINGERUP, 77, 2},     {SDL_FINGERUP, 123456, 0},
        {SDL_FINGERUP, 5, 1},          {SDL_FINGERDOWN, 6, 0},
    };
    int i = 0;
    for (const Step& step : steps) {
        auto events = translator.translate(finger(step.type, step.id));
        if (step.index < 0) {
            EXPECT_TRUE(events.empty()) << "step " << i;
        } else {
            // An assert rather than an expect, because the next lines index the first event and
            // must not run on an empty list.
            ASSERT_EQ(events.size(), 1u) << "step " << i;
            int index = events[0]->as<eng::InputEventScreenTouch>()
                            ? events[0]->as<eng::InputEventScreenTouch>()->index
                            : events[0]->as<eng::InputEventScreenDrag>()->index;
            EXPECT_EQ(index, step.index) << "step " << i;
        }
        ++i;
    }
    // Id 6 from the last step is the one finger still held.
    EXPECT_EQ(translator.fingers_down(), 1);
}

TEST(SdlInputTranslatorTest, AFingerAndTheMouseNeverShareIndexZero) {
    eng::SdlInputTranslator translator;
    translator.set_mapping(eng::WindowToVisible::identity({100, 100}));
    // The held left button occupies index 0, so the finger that follows has to take 1.
    translator.translate(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1));
    auto touch = translator.translate(finger(SDL_FINGERDOWN, 3));
    EXPECT_EQ(describe(touch), std::vector<std::string>{"touch 1 down (50,50)"});
    // Cancelling ends the mouse's touch along with the finger's, in index order, each at its last
    // known position.
    EXPECT_EQ(describe(translator.cancel_touches()),
              (std::vector<std::string>{"touch 0 cancel (1,1)", "touch 1 cancel (50,50)"}));
    EXPECT_EQ(translator.fingers_down(), 0);
    // Cancelled fingers are forgotten: their release brings nothing.
    EXPECT_TRUE(translator.translate(finger(SDL_FINGERUP, 3)).empty());
}

TEST(SdlInputTranslatorTest, PositionsArriveInVisibleUnits) {
    // A 1600x900 window showing a 1280x720 visible area letterboxed into its middle 1200x675 pixels.
    eng::WindowToVisible mapping;
    mapping.window_size = {1600.0f, 900.0f};
    mapping.viewport = eng::Rect2(200.0f, 112.5f, 1200.0f, 675.0f);
    mapping.visible_size = {1280.0f, 720.0f};
    eng::SdlInputTranslator translator;
    translator.set_mapping(mapping);
    // Window y 787 lies 674.5 pixels below the viewport's top edge at 112.5. Scaled by 720 / 675
    // that is 719.47, written as 719. Window x 200 is the viewport's left edge and so becomes 0.
    EXPECT_EQ(describe(translator.translate(mouse_motion(200, 787))),
              std::vector<std::string>{"move (0,719)"});
    auto events = translator.translate(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    auto* touch = events[0]->as<eng::InputEventScreenTouch>();
    // Half of the window is pixel (800, 450), which is (600, 337.5) inside the viewport and (640,
    // 360) after scaling. A finger's fraction is therefore taken of the whole window, not of the
    // viewport.
    EXPECT_NEAR(touch->position.x, 640.0f, 1e-3f);
    EXPECT_NEAR(touch->position.y, 360.0f, 1e-3f);
}

TEST(SdlInputTranslatorTest, KeysKeepTheirRepeatsAndControllerAxesAreScaled) {
    eng::SdlInputTranslator translator;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_LEFT;
    // A held key's repeat must still come through as a press, told apart from the first one by
    // echo.
    e.key.repeat = 1;
    auto keys = translator.translate(e);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_TRUE(keys[0]->as<eng::InputEventKey>()->pressed);
    EXPECT_TRUE(keys[0]->as<eng::InputEventKey>()->echo);

    struct Case {
        Sint16 raw;
        float value;
    };
    // A Sint16 reaches one step further down than up, yet both ends must come out as full
    // deflection. The tolerance of 1e-4 covers that step, which is worth about 0.00003.
    for (const Case& c : {Case{32767, 1.0f}, Case{-32768, -1.0f}, Case{0, 0.0f}, Case{16384, 0.5f}}) {
        SDL_Event a{};
        a.type = SDL_CONTROLLERAXISMOTION;
        a.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        a.caxis.value = c.raw;
        auto events = translator.translate(a);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_NEAR(events[0]->as<eng::InputEventJoypadMotion>()->axis_value, c.value, 1e-4f) << c.raw;
    }
}

TEST(SdlInputTranslatorTest, TheWheelClicksButtonsFourAndFive) {
    eng::SdlInputTranslator translator;
    translator.set_mapping(eng::WindowToVisible::identity({100, 100}));
    // The wheel event below is given no pointer position, so the clicks must report the place of
    // this last motion.
    translator.translate(mouse_motion(7, 8));
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    // One notch of negative y becomes a full click of button 5, with press and release returned
    // from the same call.
    w.wheel.y = -1;
    EXPECT_EQ(describe(translator.translate(w)),
              (std::vector<std::string>{"mouse 5 down (7,8)", "mouse 5 up (7,8)"}));
}

}  // namespace
