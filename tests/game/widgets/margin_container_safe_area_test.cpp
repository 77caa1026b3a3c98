#include "game/widgets/margin_container_safe_area.h"

#include <optional>
#include <string>

#include "engine/platform/os.h"
#include "engine/ui/color_rect.h"
#include "game/services/resolution_monitor.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using game::SafeArea;
using Metrics = SafeArea::DisplayMetrics;
using Margins = SafeArea::Margins;

// A safe area over a display that the test describes.
class StandInSafeArea : public SafeArea {
  public:
    // Handed out at each reading, so changing it has no effect until the area reads the display
    // again.
    Metrics metrics;

  protected:
    Metrics read_display() const override { return metrics; }
};

Metrics display(eng::Vec2i safe_position, eng::Vec2i safe_size, eng::Vec2i screen) {
    return Metrics{safe_position, safe_size, screen};
}

// On Android 12 is added left and right and 36 at the bottom, even when the safe area is the whole
// screen. Any extra margin is then added to all four sides, so 5 gives 17, 17, 5 and 41.
TEST(SafeAreaMargins, PerPlatform) {
    struct Case {
        const char* what;
        Metrics display;
        std::string platform;
        bool desktop;
        int extra;
        Margins margins;
    };
    const Metrics whole = display({0, 0}, {1080, 2340}, {1080, 2340});
    // Leaves 47 at the top and 34 at the bottom. Halved as whole numbers these give 23 and 17.
    const Metrics notched = display({0, 47}, {390, 844 - 47 - 34}, {390, 844});
    // The right margin is 1080 - 10 - 1000 = 70 and the bottom one 700 - 20 - 600 = 80.
    const Metrics inset = display({10, 20}, {1000, 600}, {1080, 700});
    const Case cases[] = {
        {"Android, safe area the whole screen", whole, "Android", false, 0, {12, 12, 0, 36}},
        {"Android with an extra margin", whole, "Android", false, 5, {17, 17, 5, 41}},
        {"iOS halves by whole-number division", notched, "iOS", false, 0, {0, 0, 23, 17}},
        {"iOS wins over a desktop tag", notched, "iOS", true, 0, {0, 0, 23, 17}},
        {"desktop: only the extra margin", inset, "Linux", true, 7, {7, 7, 7, 7}},
        {"other platform keeps the reported margins", inset, "Linux", false, 0, {10, 70, 20, 80}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SafeArea::compute(c.display, c.platform, c.desktop, c.extra), c.margins) << c.what;
    }
}

class SafeAreaTest : public UiFixture {
  public:
    void SetUp() override {
        UiFixture::SetUp();
        // Set before any area is made. Together with a feature list that has no desktop tag, this
        // selects the branch that keeps the reported margins.
        eng::Os::set_name_override("Linux");
        eng::Os::set_features_override(std::vector<std::string>{"zandrel"});
        monitor = tree->root()->add<game::ResolutionMonitor>();
    }
    void TearDown() override {
        // The overrides are static and would otherwise carry over into later tests.
        eng::Os::set_name_override(std::nullopt);
        eng::Os::set_features_override(std::nullopt);
        UiFixture::TearDown();
    }
    StandInSafeArea* make(const Metrics& metrics) {
        auto area = std::make_unique<StandInSafeArea>();
        // The metrics must be in place before the area joins the layer, because the first margins
        // are computed from them.
        area->metrics = metrics;
        area->set_anchors_and_offsets_preset(eng::Control::Preset::FULL_RECT);
        content = area->add<eng::ColorRect>("Content");
        // Taken before the move below, which leaves the owning pointer empty.
        auto* raw = area.get();
        layer->add_child(std::move(area));
        settle();
        return raw;
    }
    // The margins the layout really uses, in the order left, right, top, bottom. Comparing them
    // with read shows that the computed values were passed on.
    static Margins applied(const SafeArea& area) {
        return {static_cast<int>(area.applied_margin(eng::SIDE_LEFT)),
                static_cast<int>(area.applied_margin(eng::SIDE_RIGHT)),
                static_cast<int>(area.applied_margin(eng::SIDE_TOP)),
                static_cast<int>(area.applied_margin(eng::SIDE_BOTTOM))};
    }
    static Margins read(const SafeArea& area) {
        return {area.margin_left(), area.margin_right(), area.margin_top(), area.margin_bottom()};
    }

    game::ResolutionMonitor* monitor = nullptr;
    eng::ColorRect* content = nullptr;
};

// The right margin is 1280 - 10 - 1000 = 270 and the bottom one 720 - 20 - 600 = 100, so the
// content gets exactly the safe area of 1000 by 600.
TEST_F(SafeAreaTest, KeepsItsContentInsideTheMargins) {
    StandInSafeArea* area = make(display({10, 20}, {1000, 600}, {1280, 720}));
    EXPECT_EQ(read(*area), (Margins{10, 270, 20, 100}));
    EXPECT_EQ(applied(*area), read(*area));
    EXPECT_EQ(content->rect(), eng::Rect2(10.0f, 20.0f, 1280.0f - 280.0f, 720.0f - 120.0f));
}

TEST_F(SafeAreaTest, ResolutionNoticeRecomputesOnlyWhenTheDisplayChanged) {
    StandInSafeArea* area = make(display({0, 0}, {1280, 720}, {1280, 720}));
    EXPECT_EQ(read(*area), (Margins{0, 0, 0, 0}));

    // Same safe area and screen: nothing is computed, so even a new extra margin waits.
    area->extra_margin = 4;
    monitor->resolution_changed.emit();
    EXPECT_EQ(read(*area), (Margins{0, 0, 0, 0}));

    area->metrics = display({30, 0}, {1220, 720}, {1280, 720});
    monitor->resolution_changed.emit();
    // The safe area leaves 30 on the left and 1280 - 30 - 1220 = 30 on the right. The extra 4 that
    // had been waiting is now added to every side.
    EXPECT_EQ(read(*area), (Margins{34, 34, 4, 4}));
    // The margins change with the notice, but the content moves only with the next layout.
    settle();
    EXPECT_EQ(content->rect().position, eng::Vec2(34.0f, 4.0f));
}

// The 44 belongs to a physical edge of the screen, so it must stay on the left when the layout
// direction turns round.
TEST_F(SafeAreaTest, MarginsStayOnTheirScreenSidesRightToLeft) {
    StandInSafeArea* area = make(display({44, 0}, {1280 - 44, 720}, {1280, 720}));
    eng::Gui::global().set_default_rtl(true);
    settle();
    EXPECT_EQ(read(*area), (Margins{44, 0, 0, 0}));
    EXPECT_EQ(applied(*area), read(*area));
    EXPECT_EQ(content->rect().position.x, 44.0f);
}

}  // namespace
