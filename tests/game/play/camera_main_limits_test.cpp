// The camera's pure calculations: zoom limits and levels, the interface scale, the content scaling it asks
// for, and the "--lei" value.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/log.h"
#include "game/play/camera_main.h"

namespace {

using game::CameraMain;

// Checks the camera's static calculations against tables of worked numbers, with no scene tree or
// camera object behind them. Each table has a struct for one row, a parameterised body that makes
// one call, and an instantiation that feeds it the rows. The calculations share their units: 0
// inches stands for no override both as the parser's result and as an input to the interface
// scale, and a base scale like the one expected there is an input to the content scaling.
constexpr eng::Vec2 VIEWPORT{1000, 1000};

// A view size of 1 spans 1000 units along the window's shorter side, so min is that side / 1000 /
// factor: 1500 gives 1.5. Outside square windows, max lets the picture plus a tenth fit both ways:
// 4000x3000 in 2000x1000 needs the larger of 4400 / 2000 and 3300 / 1000, which is 3.3. Max does
// not fall below min, so an 800x600 picture expects 1.0 twice.
struct LimitsCase {
    const char* name;
    eng::Vec2 visible;
    eng::Vec2i picture;
    double factor;
    double min;
    double max;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LimitsCase& c, std::ostream* os) { *os << c.name; }

class ZoomLimits : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(ZoomLimits, MinMaxAndSixLevelsOfOneRatio) {
    const LimitsCase& c = GetParam();
    auto limits = CameraMain::calculate_zoom_limits(c.visible, VIEWPORT, c.picture, c.factor);
    // An empty result has to end the test here, because the lines below dereference it.
    ASSERT_TRUE(limits);
    EXPECT_NEAR(limits->orthographic_min, c.min, 1e-9);
    EXPECT_NEAR(limits->orthographic_max, c.max, 1e-9);
    // The end levels are compared exactly, so a last level built by repeated multiplication and
    // off by one rounding would fail.
    EXPECT_EQ(limits->steps.front(), limits->orthographic_min);
    EXPECT_EQ(limits->steps.back(), limits->orthographic_max);
    const double ratio = limits->steps[1] / limits->steps[0];
    for (int i = 1; i < CameraMain::ZOOM_LEVEL_COUNT; ++i) {
        EXPECT_NEAR(limits->steps[i] / limits->steps[i - 1], ratio, 1e-9) << "level " << i;
    }
}

// GoogleTest takes the lambda's result as part of the test name, so row names must be unique and
// use just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomLimits,
    ::testing::Values(
        // The worked examples.
        LimitsCase{"wide_window", {2000, 1000}, {4000, 3000}, 1.0, 1.0, 3.3},
        LimitsCase{"tall_window", {1000, 2000}, {4000, 3000}, 1.0, 1.0, 4.4},
        LimitsCase{"tall_window_tall_picture", {1500, 2000}, {2000, 4000}, 1.0, 1.5, 3.3},
        LimitsCase{"finer_sprites", {2000, 1000}, {4000, 3000}, 1.5, 2.0 / 3.0, 3.3},
        LimitsCase{"picture_smaller_than_view", {2000, 1000}, {800, 600}, 1.0, 1.0, 1.0},
        // A square window: the picture's width decides, whatever its height.
        LimitsCase{"square_window", {1000, 1000}, {4000, 3000}, 1.0, 1.0, 4.4},
        LimitsCase{"square_window_tall_picture", {1000, 1000}, {2000, 4000}, 1.0, 1.0, 2.2},
        // A window wider than the picture's shape: its height fits, with a tenth to spare.
        LimitsCase{"very_wide_window", {3000, 1000}, {4000, 3000}, 1.0, 1.0, 3.3},
        // Wider than the view but not as wide as the picture's shape: its width fits.
        LimitsCase{"slightly_wide_window", {1200, 1000}, {4000, 2000}, 1.0, 1.0, 4.4 / 1.2},
        // Fractions of the visible area are dropped before anything is computed.
        LimitsCase{"fractional_visible_area", {2000.9f, 1000.9f}, {4000, 3000}, 1.0, 1.0, 3.3},
        // A picture without extent gives six equal levels.
        LimitsCase{"empty_picture", {2000, 1000}, {0, 3000}, 1.0, 1.0, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Six levels leave five equal steps, so the ratio is the fifth root of 3.3, about 1.2697, and the
// third level is its square, 1.6122.
TEST(ZoomLimitsWorkedExample, LevelsOfTheWideWindow) {
    auto limits = CameraMain::calculate_zoom_limits({2000, 1000}, VIEWPORT, {4000, 3000}, 1.0);
    ASSERT_TRUE(limits);
    // To the four places written down (the fifth level is 2.59903).
    const double want[] = {1.0, 1.2697, 1.6122, 2.0470, 2.5991, 3.3};
    for (int i = 0; i < CameraMain::ZOOM_LEVEL_COUNT; ++i) EXPECT_NEAR(limits->steps[i], want[i], 1e-4);
}

// A height of 0.5 is refused because dropping the fraction leaves 0. NaN needs its own row: a
// plain check for factor <= 0 is false for it and would let it through.
TEST(ZoomLimitsRefused, NoPositiveVisibleAreaViewportOrFactorGivesNothing) {
    const struct {
        eng::Vec2 visible, viewport;
        double factor;
    } cases[] = {
        {{0, 1000}, VIEWPORT, 1.0},    {{2000, 0.5f}, VIEWPORT, 1.0},  {{2000, 1000}, {0, 1000}, 1.0},
        {{2000, 1000}, VIEWPORT, 0.0}, {{2000, 1000}, VIEWPORT, -1.0}, {{2000, 1000}, VIEWPORT, std::nan("")},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(CameraMain::calculate_zoom_limits(c.visible, c.viewport, {4000, 3000}, c.factor))
            << c.visible.x << "x" << c.visible.y << " factor " << c.factor;
    }
}

// The base follows the longest edge in inches: 2.0 up to 6, 1.0 from 12, and a straight line
// between, so 900 / 100 = 9 inches gives 1.5. Large text halves the inches first: 14 counts as 7,
// hence 2 - 1/6. An override replaces the figure and is not halved.
struct ScaleCase {
    const char* name;
    eng::Vec2i screen;
    double dpi;
    bool large_text;
    double override_inches;
    double base;
    // Depends on the measured edge being above 12 inches, not on the override: 3 inches forced on
    // a 20 inch screen still expects true.
    bool large_screen;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class InterfaceScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(InterfaceScale, FromTheScreensLongestEdge) {
    const ScaleCase& c = GetParam();
    auto scale = CameraMain::calculate_interface_scale(c.screen, c.dpi, c.large_text, c.override_inches);
    EXPECT_NEAR(scale.base_content_scale_factor, c.base, 1e-12);
    EXPECT_EQ(scale.large_screen, c.large_screen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterfaceScale,
    ::testing::Values(ScaleCase{"nine_inches", {900, 400}, 100, false, 0, 1.5, false},
                      ScaleCase{"phone_below_six_inches", {500, 1000}, 200, false, 0, 2.0, false},
                      ScaleCase{"exactly_twelve_is_not_large", {1200, 800}, 100, false, 0, 1.0, false},
                      ScaleCase{"twelve_and_a_half_is_large", {1250, 800}, 100, false, 0, 1.0, true},
                      ScaleCase{
                          "large_text_on_fourteen_inches", {1400, 800}, 100, true, 0, 2.0 - 1.0 / 6.0, true},
                      ScaleCase{"large_text_on_five_inches", {500, 300}, 100, true, 0, 2.0, false},
                      ScaleCase{"override_three_inches", {1920, 1080}, 96, false, 3, 2.0, true},
                      ScaleCase{"override_nine_inches", {1920, 1080}, 96, false, 9, 1.5, true},
                      ScaleCase{"override_twenty_inches", {500, 300}, 100, false, 20, 1.0, false},
                      ScaleCase{"override_replaces_large_text", {1400, 800}, 100, true, 12, 1.0, true},
                      // No usable DPI: the default of 96 holds (1920 / 96 = 20 inches).
                      ScaleCase{"dpi_zero", {1920, 1080}, 0, false, 0, 1.0, true},
                      ScaleCase{"dpi_nan", {1152, 648}, std::nan(""), false, 0, 1.0, false},
                      ScaleCase{"no_screen", {0, 0}, 96, false, 0, 2.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// FIXED rows expect the base itself as the factor, FITTED rows expect 2.0 whatever the base.
struct ScalingCase {
    const char* name;
    eng::Vec2i window;
    double base;
    bool override_in_force;
    eng::ContentScaleMode mode;
    float factor;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ScalingCase& c, std::ostream* os) { *os << c.name; }

class ContentScaling : public ::testing::TestWithParam<ScalingCase> {};

// The window's shorter side divided by the base must leave at least 500 units, half the viewport.
// 800 / 1.5 = 533 stays FIXED, 700 / 1.5 = 467 turns FITTED, and 1000 / 2.0 = 500 still fits. An
// override with base 2.0 expects FITTED even at 2000x2000, where 1000 units are left.
TEST_P(ContentScaling, FixedOnlyWhereHalfTheViewportStillFits) {
    const ScalingCase& c = GetParam();
    eng::DisplayScaling got =
        CameraMain::choose_content_scaling(c.window, VIEWPORT, c.base, c.override_in_force);
    EXPECT_EQ(got.mode, c.mode);
    EXPECT_FLOAT_EQ(got.factor, c.factor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentScaling,
    ::testing::Values(
        ScalingCase{"desktop_window", {1280, 720}, 1.0, false, eng::ContentScaleMode::FIXED, 1.0f},
        ScalingCase{"short_window", {1280, 400}, 1.0, false, eng::ContentScaleMode::FITTED, 2.0f},
        ScalingCase{"scale_one_and_a_half", {1600, 800}, 1.5, false, eng::ContentScaleMode::FIXED, 1.5f},
        ScalingCase{
            "too_small_for_one_and_a_half", {1600, 700}, 1.5, false, eng::ContentScaleMode::FITTED, 2.0f},
        ScalingCase{"small_screen_big_window", {1000, 1000}, 2.0, false, eng::ContentScaleMode::FIXED, 2.0f},
        ScalingCase{
            "override_six_inches_big_window", {2000, 2000}, 2.0, true, eng::ContentScaleMode::FITTED, 2.0f},
        ScalingCase{
            "override_six_inches_small_window", {640, 360}, 2.0, true, eng::ContentScaleMode::FITTED, 2.0f},
        ScalingCase{"override_nine_inches", {1600, 800}, 1.5, true, eng::ContentScaleMode::FIXED, 1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing value is silent, while a refused one logs one line; both return 0. The range includes
// 1000 but not 1001 or 0.5. 1e308 is finite, so it takes the upper bound to refuse it. Text after
// a leading number is ignored, as in 8in.
TEST(LongestEdgeArgument, ValuesAndWhatIsNoOverride) {
    const struct {
        std::optional<std::string> value;
        double inches;
        bool logged;
    } cases[] = {
        {std::nullopt, 0.0, false},  // "--lei" last, with no value
        {"9", 9.0, false},          {"3", 3.0, false},  {"7.5", 7.5, false},     {"20", 20.0, false},
        {"abc", 0.0, true},         {"", 0.0, true},    {"0", 0.0, true},        {"-4", 0.0, true},
        {"nan", 0.0, true},         {"inf", 0.0, true}, {"8in", 8.0, false},     {"1e308", 0.0, true},
        {"1001", 0.0, true},        {"0.5", 0.0, true}, {"1000", 1000.0, false},
    };
    for (const auto& c : cases) {
        // Created per row, so the line count below belongs to one call.
        eng::LogCapture log;
        EXPECT_EQ(CameraMain::parse_longest_edge_inches(c.value), c.inches) << c.value.value_or("(none)");
        EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u) << c.value.value_or("(none)");
    }
}

}  // namespace
