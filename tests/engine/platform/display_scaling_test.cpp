#include "engine/platform/display_scaling.h"

#include <gtest/gtest.h>

namespace {

using eng::ContentScaleMode;
using eng::Vec2;

TEST(DisplayScaling, VisibleAreaAndPixelScaleForBothModes) {
    struct Case {
        ContentScaleMode mode;
        float factor;
        Vec2 window;
        Vec2 design;
        Vec2 visible;
        float pixels_per_unit;
    } cases[] = {
        {ContentScaleMode::FIXED, 1.0f, {1280, 720}, {1000, 1000}, {1280, 720}, 1.0f},
        {ContentScaleMode::FIXED, 2.0f, {1280, 720}, {1000, 1000}, {640, 360}, 2.0f},
        {ContentScaleMode::FIXED, 1.5f, {900, 600}, {1000, 1000}, {600, 400}, 1.5f},
        // Fitted: half the square design viewport, widened for a landscape window...
        {ContentScaleMode::FITTED, 2.0f, {1280, 720}, {1000, 1000}, {500.0f * 1280 / 720, 500}, 720.0f / 500},
        // ...heightened for a portrait one...
        {ContentScaleMode::FITTED, 2.0f, {720, 1280}, {1000, 1000}, {500, 500.0f * 1280 / 720}, 720.0f / 500},
        // ...and exact for a window of the design's own shape.
        {ContentScaleMode::FITTED, 1.0f, {640, 360}, {1280, 720}, {1280, 720}, 0.5f},
        // A wide design in a squarer window keeps its width and grows in height.
        {ContentScaleMode::FITTED, 1.0f, {800, 600}, {1280, 720}, {1280, 960}, 800.0f / 1280},
        // A window of no size has no visible area.
        {ContentScaleMode::FITTED, 2.0f, {0, 720}, {1000, 1000}, {0, 0}, 1.0f},
    };
    for (const Case& c : cases) {
        eng::DisplayScaling s{c.mode, c.factor};
        Vec2 visible = s.visible_size(c.window, c.design);
        EXPECT_NEAR(visible.x, c.visible.x, 1e-3f) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(visible.y, c.visible.y, 1e-3f) << c.window.x << "x" << c.window.y;
        eng::Transform2D t = s.visible_to_pixels(c.window, c.design);
        EXPECT_NEAR(t.x.x, c.pixels_per_unit, 1e-5f);
        EXPECT_NEAR(t.y.y, c.pixels_per_unit, 1e-5f);
        if (visible.x > 0) {
            // The visible area covers the whole window, corner to corner.
            Vec2 corner = t.xform(visible);
            EXPECT_NEAR(corner.x, c.window.x, 1e-2f);
            EXPECT_NEAR(corner.y, c.window.y, 1e-2f);
        }
    }
}

}  // namespace
