/*
 * Steps a tree one frame at a time and checks when a list's slide items become visible, start to
 * move and come to rest. A slide call returns a task, so the tests measure tree time from the call
 * until that task is done. The content a slide moves is taken by an item in its first frame, so
 * most tests step once before they slide.
 */
#include "game/widgets/slide_container.h"

#include <vector>

#include "engine/ui/color_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using game::SlideContainer;
using game::SlideItem;

constexpr double FRAME = 1.0 / 60.0;

class SlideContainerTest : public UiFixture {
  public:
    SlideContainer* make_list(int count) {
        auto list = std::make_unique<SlideContainer>();
        // Each item starts hidden, so a later visibility check proves that the slide showed it.
        // Its row becomes the item's content only on the next step.
        for (int i = 0; i < count; ++i) {
            auto* item = list->add<SlideItem>("Item" + std::to_string(i));
            item->add<eng::ColorRect>("Row")->set_custom_minimum_size({300.0f, 40.0f});
            item->hide();
        }
        // Something that is not a slide item stays out of the list.
        list->add<eng::ColorRect>("Divider");
        auto* raw = static_cast<SlideContainer*>(layer->add_child(std::move(list)));
        return raw;
    }
    // Steps until `task` completes; the time it took.
    double run_until_done(const eng::Task& task, double limit = 5.0) {
        double start = tree->time();
        // The limit ends the wait without a failure of its own. A task that never completes
        // returns about 5.0, which then misses the caller's expected duration.
        tree->run_until([&] { return task.done(); }, limit);
        return tree->time() - start;
    }
};

TEST_F(SlideContainerTest, ItemsStartOneAfterAnotherAndTheLastEndsTheSlide) {
    SlideContainer* list = make_list(4);
    tree->step();  // the items take their content
    std::vector<SlideItem*> items = list->slide_items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->custom_minimum_size(), eng::Vec2(300.0f, 40.0f));

    double start = tree->time();
    eng::Task slide = list->slide_items_on();
    for (SlideItem* item : items) {
        EXPECT_TRUE(item->is_visible());
        EXPECT_EQ(item->content_drop(), SlideItem::MULTIPLIER);
    }
    // -1 marks an item not yet seen moving, so only the first frame with a lower drop is recorded.
    std::vector<double> started(items.size(), -1.0);
    while (!slide.done() && tree->time() - start < 5.0) {
        tree->step();
        for (size_t i = 0; i < items.size(); ++i) {
            if (started[i] < 0.0 && items[i]->content_drop() < SlideItem::MULTIPLIER) {
                started[i] = tree->time() - start;
            }
        }
    }
    ASSERT_TRUE(slide.done());
    for (size_t i = 0; i < items.size(); ++i) {
        // Item 2 waits 2 * 0.3 = 0.6 s, and its movement is first seen one frame later.
        EXPECT_NEAR(started[i], SlideContainer::SLIDE_DELAY_MULTIPLIER * double(i) + FRAME, 1.5 * FRAME) << i;
        EXPECT_EQ(items[i]->content_drop(), 0.0f) << i;
    }
    // The fourth item waits 3 * 0.3 = 0.9 s and then slides for 0.5 s, 1.4 s in all.
    EXPECT_NEAR(tree->time() - start, 1.4, 1.5 * FRAME);
}

TEST_F(SlideContainerTest, SlideOffDropsAllAtOnceThenHidesThem) {
    SlideContainer* list = make_list(3);
    tree->step();
    run_until_done(list->slide_items_on());
    eng::Task off = list->slide_items_off();
    tree->run_for(0.2);
    for (SlideItem* item : list->slide_items()) {
        EXPECT_TRUE(item->is_visible());
        EXPECT_GT(item->content_drop(), 0.0f);
    }
    double took = 0.2 + run_until_done(off);
    EXPECT_NEAR(took, SlideItem::SLIDE_OFF_DURATION, 1.5 * FRAME);
    for (SlideItem* item : list->slide_items()) {
        EXPECT_FALSE(item->is_visible());
        EXPECT_EQ(item->content_drop(), SlideItem::MULTIPLIER);
    }
}

TEST_F(SlideContainerTest, EmptyListAndItemsWithoutContentFinishAtOnce) {
    // The list still holds its divider, so finishing at once also shows that the divider is not
    // waited for.
    SlideContainer* empty = make_list(0);
    EXPECT_TRUE(empty->slide_items_on().done());
    EXPECT_TRUE(empty->slide_items_off().done());

    // In its first frame no item has its content yet: the items show, nothing moves.
    SlideContainer* fresh = make_list(2);
    eng::Task slide = fresh->slide_items_on();
    EXPECT_TRUE(slide.done());
    for (SlideItem* item : fresh->slide_items()) {
        EXPECT_TRUE(item->is_visible());
        EXPECT_EQ(item->content(), nullptr);
    }
}

TEST_F(SlideContainerTest, DelayRunsOnUnderAPauseWhileTheSlideWaits) {
    SlideContainer* list = make_list(2);
    tree->step();
    SlideItem* second = list->slide_items()[1];
    tree->set_paused(true);
    eng::Task slide = list->slide_items_on();
    // One second outlasts the second item's delay. Had the delay stopped too, 0.8 s would remain
    // after the pause instead of 0.5 s.
    tree->run_for(1.0);
    EXPECT_EQ(second->content_drop(), SlideItem::MULTIPLIER) << "the slide itself stands still";
    tree->set_paused(false);
    // The delay of 0.3 s has passed already: the last item is in place after its own half second.
    EXPECT_NEAR(run_until_done(slide), SlideItem::SLIDE_DURATION, 1.5 * FRAME);
}

}  // namespace
