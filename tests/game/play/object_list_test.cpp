// What the object list shows: translated names, the number still to find of a multiple (first in a right
// to left layout), one object at a time in a speed play, and the countdown's panel kept throughout.
#include "game/play/object_list.h"

#include <gtest/gtest.h>

#include "game/play/object_list_item.h"
#include "tests/game/play/play_fixture.h"

namespace {

using game::GameMode;
using game::ObjectList;

TEST(ObjectListTextTest, SinglesShowTheirNameAndMultiplesWhatIsLeft) {
    struct Case {
        int count, remaining;
        bool rtl;
        const char* text;
    };
    const Case cases[] = {{1, 1, false, "Cat"},     {1, 1, true, "Cat"},     {4, 4, false, "Cat x 4"},
                          {4, 1, false, "Cat x 1"}, {4, 4, true, "4 x Cat"}, {9, 2, true, "2 x Cat"}};
    for (const Case& c : cases) EXPECT_EQ(ObjectList::item_text("Cat", c.count, c.remaining, c.rtl), c.text);
}

class ObjectListTest : public test::PlayFixture {
  protected:
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (auto* item : group->object_list->items()) out.push_back(item->text());
        return out;
    }
    // Every child but the timer panel goes at the end of the frame.
    void refresh() {
        group->update_gui_list();
        tree->step();
    }
};

TEST_F(ObjectListTest, AMultipleCountsDownAndLeavesTheList) {
    set_list({"BALL", "APPLE"});
    refresh();
    EXPECT_EQ(texts(), (std::vector<std::string>{"Ball x 3", "Apple"}));
    auto& ball = group->objects_to_find[0];
    ball.found_multi[1] = true;
    ball.found_multi[0] = true;
    refresh();
    EXPECT_EQ(texts(), (std::vector<std::string>{"Ball x 1", "Apple"}));
    ball.found_multi[2] = true;
    refresh();
    EXPECT_EQ(texts(), std::vector<std::string>{"Apple"});
    ASSERT_EQ(group->object_list->child_count(), 2);
    EXPECT_EQ(group->object_list->child(0)->name(), ObjectList::TIMER_PANEL);
}

TEST_F(ObjectListTest, RightToLeftPutsTheNumberFirst) {
    eng::Translations::instance().set_locale("ar");
    group->object_list->set_layout_direction(eng::Control::LayoutDirection::RTL);
    set_list({"BALL", "APPLE"});
    refresh();
    EXPECT_EQ(texts(), (std::vector<std::string>{"3 x كرة", "تفاحة"}));
}

TEST_F(ObjectListTest, ASpeedPlayListsOnlyTheObjectOfTheMoment) {
    services.mode = GameMode::SPEED;
    set_list({"APPLE", "BALL", "GOAT"});
    refresh();
    EXPECT_EQ(texts(), std::vector<std::string>{"Apple"});
    group->objects_to_find[0].found_multi[0] = true;
    refresh();
    EXPECT_EQ(texts(), std::vector<std::string>{"Ball x 3"});
    EXPECT_EQ(group->object_list->child_count(), 2);
}

}  // namespace
