/*
 * Checks that a backdrop keeps the size of the visible children of a flow container. SetUp builds
 * five equal items over two rows and settles, so each test starts from a fitted backdrop. A refit
 * is then brought about either by a new layout, after hiding items, or by the resolution monitor's
 * signal.
 */
#include "game/widgets/flow_container_background.h"

#include "engine/ui/color_rect.h"
#include "game/services/resolution_monitor.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using game::FlowContainerBackground;

class FlowContainerBackgroundTest : public UiFixture {
  public:
    // The base set-up runs first because it provides the tree and the layer used here.
    void SetUp() override {
        UiFixture::SetUp();
        monitor = tree->root()->add<game::ResolutionMonitor>();
        backdrop = layer->add<eng::ColorRect>("Backdrop");
        flow = layer->add<FlowContainerBackground>("Flow");
        flow->flow_container_background = backdrop;
        flow->set_rect(eng::Rect2(100.0f, 100.0f, 500.0f, 400.0f));
        // Three items take 3 * 140 = 420 of the 500 available and a fourth would need 560, so the
        // rows hold three and two.
        for (int i = 0; i < 5; ++i) {
            auto* item = flow->add<eng::ColorRect>("Item" + std::to_string(i));
            item->set_custom_minimum_size({140.0f, 60.0f});
            items.push_back(item);
        }
        settle();
    }
    // These pointers only refer to nodes; the tree owns them.
    game::ResolutionMonitor* monitor = nullptr;
    eng::ColorRect* backdrop = nullptr;
    FlowContainerBackground* flow = nullptr;
    std::vector<eng::ColorRect*> items;
};

TEST_F(FlowContainerBackgroundTest, BackdropFitsTheVisibleChildrenAfterEachLayout) {
    // Three items to a row of 500 with the default spacing of 0: two rows.
    eng::Rect2 bounds = flow->visible_children_bounds();
    EXPECT_EQ(backdrop->custom_minimum_size(), bounds.size);
    EXPECT_EQ(bounds.size, eng::Vec2(3 * 140.0f, 2 * 60.0f));
    EXPECT_EQ(backdrop->position(), eng::Vec2(0.0f)) << "its position is not the container's to set";

    // These two make up the second row, so the height drops to 60 while the width stays at 420.
    items[3]->hide();
    items[4]->hide();
    settle();
    EXPECT_EQ(backdrop->custom_minimum_size(), eng::Vec2(3 * 140.0f, 60.0f));

    for (eng::ColorRect* item : items) item->hide();
    settle();
    // With nothing visible the size falls to zero and does not stay at the last fit.
    EXPECT_EQ(backdrop->custom_minimum_size(), eng::Vec2(0.0f, 0.0f));
}

TEST_F(FlowContainerBackgroundTest, ResolutionNoticeRefits) {
    // A deliberately wrong size, so the right one can come only from the notice. No settle
    // follows: the refit happens during the emit.
    backdrop->set_custom_minimum_size({1.0f, 1.0f});
    monitor->resolution_changed.emit();
    EXPECT_EQ(backdrop->custom_minimum_size(), eng::Vec2(3 * 140.0f, 2 * 60.0f));
}

}  // namespace
