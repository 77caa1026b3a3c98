// The game frame's records and texts in the built content: every sound key and music list is filled with
// files that exist, every achievement the game counts is in the table, and every text is translated.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/data/locale_code.h"
#include "engine/data/record_file.h"
#include "engine/data/translations.h"
#include "engine/platform/content_root.h"
#include "game/resources/achievements_resource.h"
#include "game/resources/leaderboards_resource.h"
#include "game/resources/music_set_resource.h"
#include "game/resources/sounds_resource.h"

namespace {

const std::vector<std::string> LOCALES = {"en", "fr", "de", "es",    "it", "pt_BR",
                                          "ru", "ja", "ko", "zh_CN", "ar", "tr"};

struct FrameContentTest : ::testing::Test {
    // The root is set before each test because both the records and exists() resolve their paths
    // against it.
    void SetUp() override { eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR); }
    static bool exists(const std::string& path) { return std::filesystem::exists(eng::content_file(path)); }
};

TEST_F(FrameContentTest, EverySoundKeyHasAFile) {
    auto sounds = eng::RecordFile::load_content_as<game::SoundsResource>("data/sounds_resource");
    ASSERT_TRUE(sounds);
    // The keys are written out here rather than read from the record, so an entry that disappears
    // from the data is noticed.
    for (const char* key : {"button_hover", "button_down", "button_up", "puzzle_collect", "swish",
                            "slow_swish", "spin", "crash", "timer"}) {
        auto found = sounds->sounds.find(key);
        // This has to stop the test: found is dereferenced on the next line, which is not allowed
        // for end().
        ASSERT_NE(found, sounds->sounds.end()) << key;
        EXPECT_TRUE(exists(found->second)) << found->second;
    }
}

TEST_F(FrameContentTest, EveryMusicListHasTracksThatExist) {
    auto set = eng::RecordFile::load_content_as<game::MusicSetResource>("data/zandrel/music_set_zandrel");
    ASSERT_TRUE(set);
    // The lists are held by pointer into set, which must outlive the loop. The name beside each
    // one tells which list failed.
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"gameplay_music", &set->gameplay_music},
        {"gameplay_speed_music", &set->gameplay_speed_music},
        {"puzzle_music", &set->puzzle_music},
        {"success_music", &set->success_music},
        {"success_puzzle_music", &set->success_puzzle_music},
        {"theme_music", &set->theme_music}};
    for (const auto& [name, tracks] : lists) {
        // An empty list is checked separately, because the loop over its tracks would run zero
        // times and pass.
        EXPECT_FALSE(tracks->empty()) << name;
        for (const auto& track : *tracks) EXPECT_TRUE(exists(track)) << track;
    }
}

TEST_F(FrameContentTest, AchievementAndLeaderboardTablesHoldEveryIdTheGameCounts) {
    auto achievements =
        eng::RecordFile::load_content_as<game::AchievementsResource>("data/zandrel/achievements_zandrel");
    auto boards =
        eng::RecordFile::load_content_as<game::LeaderboardsResource>("data/zandrel/leaderboards_zandrel");
    ASSERT_TRUE(achievements && boards);
    std::set<std::string> ids, game_center_ids, keys;
    for (const auto& a : achievements->array) {
        ASSERT_TRUE(a);
        // insert reports false in second when the value is already there, so one call both fills
        // the set and finds a duplicate.
        EXPECT_TRUE(ids.insert(a->id).second) << "twice: " << a->id;
        EXPECT_TRUE(game_center_ids.insert(a->game_center_id).second) << a->game_center_id;
        // A target of 0 would count as reached before the player had done anything.
        EXPECT_GE(a->target, 1) << a->id;
        EXPECT_FALSE(a->steam_id.empty()) << a->id;
        EXPECT_FALSE(a->language_key.empty()) << a->id;
        keys.insert(a->language_key);
    }
    for (const char* id : {"time_played", "objects_found", "4_piece_puzzle", "9_piece_puzzle",
                           "16_piece_puzzle", "final_puzzle", "unlock_stages", "replay_puzzle",
                           "keep_playing", "no_hints_excellent", "speed_stage", "no_misses"}) {
        EXPECT_TRUE(ids.count(id)) << id;
    }
    // The size is asserted before array[0] is read, as indexing an empty vector is undefined.
    ASSERT_EQ(boards->array.size(), 1u);
    EXPECT_EQ(boards->array[0]->id, "things_found");
    EXPECT_FALSE(boards->array[0]->game_center_id.empty());

    eng::Translations& translations = eng::Translations::instance();
    translations.load(PATCHWORK_TEST_CONTENT_DIR);
    for (const std::string& locale : LOCALES) {
        translations.set_locale(locale);
        EXPECT_EQ(translations.resolved_locale(), locale);
        for (const std::string& key : keys) {
            // An achievement has three texts that share its language key, one per prefix. A key K
            // needs ACHT_K, ACHD_K and ACHP_K in every locale.
            for (const char* family : {"ACHT_", "ACHD_", "ACHP_"}) {
                EXPECT_TRUE(translations.has_translation(family + key)) << locale << " " << family << key;
            }
        }
    }
}

TEST_F(FrameContentTest, EveryLanguageNamesItselfAndItsFontGroup) {
    eng::Translations& translations = eng::Translations::instance();
    translations.load(PATCHWORK_TEST_CONTENT_DIR);
    std::set<std::string> names;
    const std::set<std::string> groups = {"arabic", "cyrillic", "asia", "hangul", "latin"};
    for (const std::string& locale : LOCALES) {
        translations.set_locale(locale);
        ASSERT_TRUE(translations.has_translation("LANGUAGE NAME")) << locale;
        // Two languages with the same name fail here, which also catches a column copied from
        // another language and left untranslated.
        EXPECT_TRUE(names.insert(translations.translate("LANGUAGE NAME")).second) << locale;
        // FONTGROUP is a value for the program and not a text to translate, so it must be one of
        // the five names above, letter for letter.
        EXPECT_TRUE(groups.count(translations.translate("FONTGROUP"))) << locale;
    }
    // Membership alone would accept a valid group on the wrong language, so three scripts are
    // pinned to their own groups.
    translations.set_locale("ar");
    EXPECT_EQ(translations.translate("FONTGROUP"), "arabic");
    translations.set_locale("ko");
    EXPECT_EQ(translations.translate("FONTGROUP"), "hangul");
    translations.set_locale("ru");
    EXPECT_EQ(translations.translate("FONTGROUP"), "cyrillic");
}

}  // namespace
