// The achievements list: what each row shows for its progress, the rebuild on an expansion switch, the focus
// when it opens, the focus frame and sound by device, and the refresh after a cloud merge.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/data/record_json.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/menus/achievement_scene.h"
#include "game/services/language_switch.h"
#include "tests/game/menus/achievements_fixture.h"

namespace {

using test::AchievementsFixture;

// Compares the rows of the achievements list with the save's progress and the table's targets,
// then changes one of them, or the language, the expansion or the input device, and looks again.
// Rows don't follow a changed count by themselves: a test calls update_achievements,
// switched_expansion or open_list, or lets a cloud merge do the refresh. Opening and closing both
// finish a frame late, which is why steps stand between a call and its checks. Text direction and
// language are global, so the tests that change them set them back.
class GroupAchievements : public AchievementsFixture {};

// The percentage is cut down, not rounded: 3 of 4 gives 75% and 1 of 3 gives 33%, while 3599 on
// time_played stays at 99% instead of claiming 100%. A negative count reads as 0%, so -2 of 5
// doesn't show -40%. A reached row shows no percentage, and neither does a target of 1, which has
// no steps in between.
TEST_F(GroupAchievements, RowsShowTitleTextIconAndPercentageForTheirProgress) {
    const eng::Translations& texts = eng::Translations::instance();
    const struct Case {
        const char* what;
        const char* id;
        int target;  // 0 keeps the table's
        int progress;
        const char* percent;  // "" when none shows
        bool reached;
    } cases[] = {
        {"nothing yet", "objects_found", 0, 0, "0%", false},
        {"partial, cut down", "unlock_stages", 0, 1, "7%", false},
        {"partial, a third", "replay_puzzle", 3, 1, "33%", false},
        {"three of four", "replay_puzzle", 4, 3, "75%", false},
        {"just below", "time_played", 0, 3599, "99%", false},
        {"equal to the target", "keep_playing", 0, 10, "", true},
        {"above the target", "speed_stage", 0, 25, "", true},
        {"target 1, not reached", "no_misses", 0, 0, "", false},
        {"target 1, reached", "4_piece_puzzle", 0, 1, "", true},
        {"a negative count", "final_puzzle", 5, -2, "0%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::AchievementInfoResource* entry = info(c.id);
        ASSERT_NE(entry, nullptr);
        // This writes into the loaded table and stays there for later cases; replay_puzzle comes
        // twice, and both cases set their own target.
        if (c.target > 0) entry->target = c.target;
        // Dropping the saved entry first lets a case start without the count an earlier case
        // stored under the same id.
        save_->data->get_expansion()->achievement_save_dict.erase(c.id);
        set_progress(c.id, c.progress);
        list()->update_achievements();
        game::Achievement* r = row(c.id);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->name_label->text(), texts.translate("ACHT_" + entry->language_key));
        // The title uses one key in both states; the description switches from the ACHD_ text to
        // the ACHP_ text once the target is reached.
        EXPECT_EQ(r->description_label->text(),
                  texts.translate((c.reached ? "ACHP_" : "ACHD_") + entry->language_key));
        EXPECT_EQ(r->progress_label->is_visible(), std::string(c.percent) != "");
        // A hidden label's text doesn't matter, so it is compared only while the label shows.
        if (r->progress_label->is_visible()) EXPECT_EQ(r->progress_label->text(), c.percent);
        if (c.reached) {
            EXPECT_EQ(r->achievement_texture->texture(), eng::TextureCache::load(entry->texture));
        } else {
            // An unreached row shows the row's shared placeholder in place of the achievement's
            // own icon.
            EXPECT_EQ(r->achievement_texture->texture(), r->empty_texture);
        }
        ASSERT_NE(r->achievement_texture->texture(), nullptr) << "every icon exists";
    }
}

TEST_F(GroupAchievements, RowsMirrorRightToLeft) {
    eng::Translations::instance().set_locale("ar");
    // Locale and direction are separate settings, and both are set before the list opens so that
    // the rows are laid out mirrored.
    eng::Gui::global().set_default_rtl(true);
    set_progress("replay_puzzle", 2);
    open_list();
    game::Achievement* r = row("replay_puzzle");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name_label->text(), eng::Translations::instance().translate("ACHT_REPLAY_PUZZLE"));
    // Without this, a lookup that fell back to English would match itself in the check above.
    EXPECT_NE(r->name_label->text(), "Once More");
    // The icon at the right end, the percentage at the left, the texts between.
    const eng::Rect2 icon = r->achievement_texture->global_rect();
    const eng::Rect2 percent = r->progress_label->global_rect();
    const eng::Rect2 title = r->name_label->global_rect();
    EXPECT_GT(icon.position.x, title.position.x);
    EXPECT_LT(percent.position.x, title.position.x);
    // The icon's right edge sits one padding inside the row's right edge, with half a pixel
    // allowed for rounding.
    EXPECT_NEAR(icon.end().x, r->global_rect().end().x - game::Achievement::PADDING, 0.5f);
    eng::Gui::global().set_default_rtl(false);
}

TEST_F(GroupAchievements, RebuiltRowsTakeTheirNamesAtOnceAndTheOldOnesGoAtTheFrameEnd) {
    ASSERT_EQ(list()->achievements.size(), 12u);
    // These references turn false once their node is freed, so they can be tested after the frame
    // ends, where plain pointers would dangle.
    std::vector<eng::Ref<eng::Node>> old;
    for (game::Achievement* r : list()->achievements) old.emplace_back(r);

    list()->switched_expansion();
    ASSERT_EQ(list()->achievements.size(), 12u);
    // Twelve and not twenty-four: the old rows have left the container though they still exist.
    EXPECT_EQ(list()->scroll_vbox->child_count(), 12);
    for (std::size_t i = 0; i < old.size(); ++i) {
        ASSERT_TRUE(old[i]);
        // Names are looked up among the container's children, so the old rows must be gone from it
        // for the new ones to take the same names.
        EXPECT_EQ(old[i]->parent(), nullptr) << "detached at once";
    }
    for (const auto& entry : save_->data->current_achievements->array) {
        const std::string name = game::GroupAchievementsController::row_name("zandrel", entry->id);
        EXPECT_EQ(list()->scroll_vbox->find(name), row(entry->id)) << name;
    }
    // The name joins the expansion and the id in capitalised words: zandrel and 4_piece_puzzle
    // give AchievementZandrel4PiecePuzzle.
    EXPECT_EQ(list()->achievements[2]->name(), "AchievementZandrel4PiecePuzzle");
    EXPECT_EQ(list()->achievements.front()->name(), "AchievementZandrelTimePlayed");
    // The end of this frame frees the detached rows.
    step();
    for (const auto& ref : old) EXPECT_FALSE(ref) << "freed at the end of the frame";
}

TEST_F(GroupAchievements, OpeningFocusesTheFirstRowAfterOneFrameOrOkWhenTheTableIsEmpty) {
    list()->show_group();
    EXPECT_TRUE(list()->is_visible());
    EXPECT_FALSE(list()->button_ok->is_visible()) << "OK comes a frame later";
    step();
    EXPECT_TRUE(list()->button_ok->is_visible());
    EXPECT_TRUE(list()->achievements.front()->has_focus());

    list()->hide_group();
    // Hiding takes a frame too, so the list is really closed before its table is swapped.
    step();
    EXPECT_FALSE(list()->is_visible());
    // Swapping the table alone leaves the rows as they are; switched_expansion below rebuilds them
    // from the empty one.
    save_->data->current_achievements = std::make_shared<game::AchievementsResource>();
    list()->switched_expansion();
    EXPECT_TRUE(list()->achievements.empty());
    open_list();
    EXPECT_TRUE(list()->button_ok->has_focus());
}

TEST_F(GroupAchievements, OkLeavesForTheTitleAndHidesTheListAFrameLater) {
    open_list();
    click(*list()->button_ok);
    // OK only asks the flow controller for the title. The list is still open after the click, so
    // the test makes the hide_group call itself.
    EXPECT_EQ(jumps_.back(), "jump_to_title(GroupAchievements)");
    list()->hide_group();
    EXPECT_FALSE(list()->button_ok->is_visible());
    EXPECT_TRUE(list()->is_visible());
    step();
    EXPECT_FALSE(list()->is_visible());
    EXPECT_FALSE(list()->ui->is_visible());
}

TEST_F(GroupAchievements, TheFocusFrameAndSoundComeWithTheControllerNotTheMouse) {
    open_list();
    game::Achievement* first = list()->achievements[0];
    game::Achievement* second = list()->achievements[1];
    ASSERT_TRUE(first->has_focus());
    EXPECT_FALSE(first->focus_panel->is_visible()) << "the first focus came with no device";
    // Drops whatever opening the list played, so the checks below count only sounds from the click
    // and the pad.
    sounds_.sounds.clear();

    click(*second);
    EXPECT_TRUE(second->has_focus());
    EXPECT_FALSE(second->focus_panel->is_visible());
    EXPECT_TRUE(sounds_.sounds.empty());

    // The pad moves on from the row the mouse focused, so the third row gets the frame, the second
    // stays without one, and a single hover sound plays.
    pad_down();
    game::Achievement* third = list()->achievements[2];
    ASSERT_TRUE(third->has_focus());
    EXPECT_TRUE(third->focus_panel->is_visible());
    EXPECT_FALSE(second->focus_panel->is_visible());
    EXPECT_EQ(sounds_.keys(), (std::vector<std::string>{"button_hover"}));
    // The list scrolls to the row that takes the focus.
    for (int i = 3; i < 12; ++i) pad_down();
    game::Achievement* last = list()->achievements.back();
    ASSERT_TRUE(last->has_focus());
    auto* scroll = dynamic_cast<eng::Control*>(list()->scroll_vbox->parent());
    ASSERT_NE(scroll, nullptr);
    EXPECT_LE(last->global_rect().end().y, scroll->global_rect().end().y + 0.5f);
    EXPECT_GE(last->global_rect().position.y, scroll->global_rect().position.y - 0.5f);
}

TEST_F(GroupAchievements, ACloudMergeShowsInTheOpenList) {
    set_progress("objects_found", 100);
    open_list();
    EXPECT_EQ(row("objects_found")->progress_label->text(), "10%");

    // The same save as another device sends it, with more found there.
    auto copy = std::dynamic_pointer_cast<game::SaveDataBase>(
        eng::RecordJson::from_text(eng::RecordJson::to_text(*save_->data), "cloud"));
    ASSERT_TRUE(copy);
    copy->dictionary_save_data_expansion["zandrel"]->achievement_save_dict["objects_found"]->progress = 640;
    platform_->cloud[save_->cloud_key()] = eng::RecordJson::to_text(*copy);
    // Calls the store's change handler directly with the key that changed, as no real cloud
    // service runs here.
    save_->_on_keyvaluestore_change({save_->cloud_key()}, 0);

    // No step comes in between, so the merge itself has to refresh the rows. The higher count
    // wins, and 100 and 640 showing as 10% and 64% fit a target of 1000.
    EXPECT_EQ(row("objects_found")->progress_label->text(), "64%");
    EXPECT_TRUE(flash()->is_visible());
    EXPECT_TRUE(list()->is_visible());
}

TEST_F(GroupAchievements, EveryTextFitsItsRowInEveryShippedLanguage) {
    const char* locales[] = {"en", "fr", "de", "es", "it", "pt_BR", "ru", "ja", "ko", "zh_CN", "ar", "tr"};
    // Every row is reached once and unreached once, so both descriptions are laid out.
    for (bool reached : {false, true}) {
        // Progress equal to the target already counts as reached, so the target itself is enough
        // for the second round.
        for (const auto& entry : save_->data->current_achievements->array)
            set_progress(entry->id, reached ? entry->target : 0);
        for (const char* locale : locales) {
            SCOPED_TRACE(std::string(locale) + (reached ? ", reached" : ", not reached"));
            // The language changes while the list is closed, and opening it afterwards brings up
            // the rows in the new texts.
            game::LanguageSwitch::set_language(locale);
            open_list();
            auto* scroll = dynamic_cast<eng::Control*>(list()->scroll_vbox->parent());
            ASSERT_NE(scroll, nullptr);
            for (game::Achievement* r : list()->achievements) {
                SCOPED_TRACE(r->achievement_id);
                EXPECT_LE(r->size().x, scroll->size().x + 0.5f) << "no row is wider than the list";
                // Titles get a single line and descriptions at most two; a longer translation
                // fails here with its text in the message.
                EXPECT_EQ(r->name_label->layout().lines().size(), 1u) << r->name_label->text();
                EXPECT_LE(r->name_label->get_minimum_size().x, r->name_label->size().x + 0.5f)
                    << r->name_label->text();
                EXPECT_LE(r->description_label->layout().lines().size(), 2u) << r->description_label->text();
                // The content may use the row's height less the padding above and below; more
                // would push the row past ROW_HEIGHT.
                EXPECT_LE(r->content->get_combined_minimum_size().y,
                          game::AchievementScene::ROW_HEIGHT - 2 * game::Achievement::PADDING + 0.5f)
                    << "every row keeps the height of the others: " << r->description_label->text();
                EXPECT_EQ(r->size().y, game::AchievementScene::ROW_HEIGHT);
            }
            list()->hide_group();
            step();
        }
    }
    game::LanguageSwitch::set_language("en");
}

}  // namespace
