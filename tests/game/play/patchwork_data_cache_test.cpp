// Reading object tables into the play's records: rows and counts, the checks that make a table fail to
// load, and a cache that reads each table once per expansion and name.
#include "game/play/patchwork_data_cache.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/data/content_table.h"
#include "engine/platform/content_root.h"
#include "tests/game/play/play_fixture.h"

namespace {

using game::PatchworkDataCache;

// Reads in two stages: the text first becomes a content table, and only then do the play's own
// checks run on it. A text that is no content table fails the test right here, so an empty result
// without that failure means those checks refused it. "t_data" is the name that log messages carry
// and "t" becomes the patchwork's name.
std::optional<PatchworkDataCache::PatchworkCacheEntry> parse(const std::string& text) {
    auto table = eng::ContentTable::parse(text, "t_data");
    EXPECT_NE(table, nullptr) << text;
    if (!table) return std::nullopt;
    return PatchworkDataCache::parse(*table, "t_data", "t");
}

std::string table(const std::string& objects, const std::string& singles = "[\"A\"]",
                  const std::string& multiples = "[]", const std::string& factor = "1.0") {
    return "table 1\nSINGLES: list = " + singles + "\nMULTIPLES: list = " + multiples +
           "\nSPRITE_SCALE_FACTOR: real = " + factor + "\nOBJECTS: list = [\n" + objects + "]\n";
}

// The trailing comma and newline let rows be joined by plain concatenation. The name matches the
// default SINGLES, so this row alone makes a table that loads.
const std::string ROW_A =
    "{\"n\": \"A\", \"bb\": [{\"x\": -5, \"y\": -4}, {\"x\": 7, \"y\": 9}], \"s\": \"a1\"},\n";

TEST(PatchworkDataCacheTest, RowsBecomeInstancesAndMultiplesCountTheirRows) {
    std::string rows = ROW_A;
    // The rows of one name have to follow each other, so the three are added in one run after
    // ROW_A.
    for (int i = 0; i < 3; ++i) {
        rows += "{\"n\": \"KING'S CROWN\", \"bb\": [{\"x\": " + std::to_string(i) +
                ", \"y\": 0}, {\"x\": 10, \"y\": 10}]},\n";
    }
    auto entry = parse(table(rows, "[\"A\"]", "[\"KING'S CROWN\"]", "1.5"));
    ASSERT_TRUE(entry);
    const auto& data = entry->patchwork_data;
    EXPECT_EQ(data.name, "t");
    EXPECT_DOUBLE_EQ(data.sprite_scale_factor, 1.5);
    // Rows are not merged by name: one of "A" and three of the multiple give four objects, and
    // each of those three carries the full count of 3.
    ASSERT_EQ(data.objects.size(), 4u);
    EXPECT_EQ(data.objects[0].bb_tl, eng::Vec2(-5, -4));
    EXPECT_EQ(data.objects[0].bb_br, eng::Vec2(7, 9));
    EXPECT_EQ(data.objects[0].sprite, "a1");
    EXPECT_EQ(data.objects[0].count, 1);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(data.objects[i].name, "KING'S CROWN");
        EXPECT_EQ(data.objects[i].count, 3);
        // A row without "s" has an empty sprite id.
        EXPECT_EQ(data.objects[i].sprite, "");
    }
    // The counts hold one entry a name instead of one a row, so the three rows shrink to a single
    // multiple.
    ASSERT_EQ(entry->object_counts.singles.size(), 1u);
    EXPECT_EQ(entry->object_counts.singles[0].count, 1);
    ASSERT_EQ(entry->object_counts.multiples.size(), 1u);
    EXPECT_EQ(entry->object_counts.multiples[0].name, "KING'S CROWN");
    EXPECT_EQ(entry->object_counts.multiples[0].count, 3);
}

TEST(PatchworkDataCacheTest, MalformedTablesFailWithAMessageNamingWhatIsWrong) {
    const std::string B2 = "{\"n\": \"B\", \"bb\": [{\"x\": 0, \"y\": 0}, {\"x\": 1, \"y\": 1}]},\n";
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    // Each table breaks one rule, and its message is looked for as a part of the logged line, so a
    // case may leave out the line number. Rows are counted from 1: in B, A, B the second B is row
    // 3, which is the one reported.
    const Case cases[] = {
        {"scale of zero", table(ROW_A, "[\"A\"]", "[]", "0.0"),
         "line 4: SPRITE_SCALE_FACTOR must be a number above 0"},
        {"negative scale", table(ROW_A, "[\"A\"]", "[]", "-1.2"),
         "SPRITE_SCALE_FACTOR must be a number above 0"},
        {"no objects", "table 1\nSINGLES: list = []\nMULTIPLES: list = []\nSPRITE_SCALE_FACTOR: real = 1.0\n",
         "no constant OBJECTS"},
        {"singles not texts", table(ROW_A, "[\"A\", 3]"), "line 2: item 2 of SINGLES is not a text"},
        {"row not a map", table("[1, 2],\n"), "OBJECTS row 1: is not a map"},
        {"row without a name", table("{\"bb\": [{\"x\": 0, \"y\": 0}, {\"x\": 1, \"y\": 1}]},\n"),
         "OBJECTS row 1: \"n\" must be the object's name as a text"},
        {"one corner", table(ROW_A + "{\"n\": \"A\", \"bb\": [{\"x\": 0, \"y\": 0}]},\n"),
         "OBJECTS row 2: \"bb\" must be two points"},
        {"corner as a text",
         table("{\"n\": \"A\", \"bb\": [{\"x\": \"0\", \"y\": 0}, {\"x\": 1, \"y\": 1}]},\n"),
         "OBJECTS row 1: \"bb\" must be two points"},
        {"sprite id a number",
         table("{\"n\": \"A\", \"bb\": [{\"x\": 0, \"y\": 0}, {\"x\": 1, \"y\": 1}], \"s\": 12},\n"),
         "OBJECTS row 1: \"s\" must be the sprite id as a text"},
        {"listed name without rows", table(ROW_A, "[\"A\", \"Z\"]"),
         "line 2: \"Z\" of SINGLES has no row in OBJECTS"},
        {"multiple rows apart", table(B2 + ROW_A + B2, "[\"A\"]", "[\"B\"]"),
         "OBJECTS row 3: the rows of \"B\" are not next to each other"},
    };
    for (const Case& c : cases) {
        eng::LogCapture log;
        EXPECT_FALSE(parse(c.text)) << c.what;
        // A refused table logs a single line. The assertion also guards the reads of the first
        // line below, and a failure here ends the test before the remaining cases.
        ASSERT_EQ(log.lines().size(), 1u) << c.what;
        EXPECT_EQ(log.lines()[0].rfind("Cannot load patchwork data script: t_data: ", 0), 0u)
            << log.lines()[0];
        EXPECT_TRUE(log.contains(c.message)) << c.what << ": " << log.lines()[0];
    }
}

TEST(PatchworkDataCacheTest, EachTableIsReadOncePerExpansionAndName) {
    test::TempFolder root;
    test::write_tiny(root);
    // The same name in another expansion is another patchwork.
    root.write("assets/patchworks/other/tiny_data", table(ROW_A));
    eng::set_content_root(root.path());
    PatchworkDataCache cache;
    const auto* first = cache.get_patchwork_data("testexp", "tiny");
    ASSERT_NE(first, nullptr);
    // The same address shows that the stored entry is handed out again. The counts asked for next
    // come from that entry too, so the number of loads stays at 1.
    EXPECT_EQ(cache.get_patchwork_data("testexp", "tiny"), first);
    EXPECT_TRUE(cache.get_object_counts("testexp", "tiny", 3));
    EXPECT_EQ(cache.loads(), 1);
    const auto* other = cache.get_patchwork_data("other", "tiny");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->objects.size(), 1u);
    // Reading through the first pointer after a second table was loaded also checks that adding an
    // entry leaves the earlier one in place.
    EXPECT_EQ(first->objects.size(), test::tiny_rows().size());
    EXPECT_EQ(cache.loads(), 2);
}

TEST(PatchworkDataCacheTest, AMissingTableIsNotCachedAndIsTriedAgain) {
    test::TempFolder root;
    eng::set_content_root(root.path());
    PatchworkDataCache cache;
    {
        eng::LogCapture log;
        EXPECT_EQ(cache.get_patchwork_data("testexp", "tiny"), nullptr);
        EXPECT_FALSE(cache.get_object_counts("testexp", "tiny"));
        EXPECT_TRUE(log.contains("Cannot load patchwork data script: assets/patchworks/testexp/tiny_data"));
    }
    test::write_tiny(root);
    // Had the failed lookups been remembered, this would still give null although the table now
    // exists.
    EXPECT_NE(cache.get_patchwork_data("testexp", "tiny"), nullptr);
    EXPECT_EQ(cache.size(), 1u);
}

TEST(PatchworkDataCacheTest, MaximumMultiplesCutsWithoutChangingTheCache) {
    test::TempFolder root;
    test::write_tiny(root);
    eng::set_content_root(root.path());
    PatchworkDataCache cache;
    struct Case {
        int maximum;
        std::vector<std::string> multiples;
    };
    // BALL has 3 instances, FROG 5.
    const Case cases[] = {{0, {"BALL", "FROG"}}, {-1, {"BALL", "FROG"}}, {5, {"BALL", "FROG"}},
                          {4, {"BALL"}},         {3, {"BALL"}},          {2, {}}};
    // One cache serves all the cases, so a cut that reached the stored entry would show up in a
    // later one. A multiple above the maximum is dropped whole, not reduced: at 4, FROG with 5
    // goes and BALL with 3 stays. Zero and below set no limit, and singles are never cut.
    for (const Case& c : cases) {
        auto counts = cache.get_object_counts("testexp", "tiny", c.maximum);
        ASSERT_TRUE(counts);
        std::vector<std::string> names;
        for (const auto& m : counts->multiples) names.push_back(m.name);
        EXPECT_EQ(names, c.multiples) << "maximum " << c.maximum;
        EXPECT_EQ(counts->singles.size(), 5u);
    }
    // After the cut to 2 left no multiples, asking without a maximum still gives both.
    EXPECT_EQ(cache.get_object_counts("testexp", "tiny")->multiples.size(), 2u);
}

}  // namespace
