// Checks the generated zandrel content as the game will read it: every table rule, every count, the records'
// conditions, the translations and the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/data/content_table.h"
#include "engine/data/translations.h"
#include "engine/platform/content_root.h"
#include "game/resources/patchwork_unlock_order_validator.h"
#include "tests/content/content_pictures.h"

namespace {

namespace fs = std::filesystem;
using eng::Json;

// The root comes from the build as a macro. Tests that read raw files and pictures use these full
// paths, while the content loaders get paths relative to the root set in SetUpTestSuite.
const fs::path ROOT = PATCHWORK_TEST_CONTENT_DIR;
const fs::path EXPANSION_DIR = ROOT / "assets/patchworks/zandrel";
// Each entry has to resolve to itself in the translation test, so a locale added here needs its
// own translation files.
const std::vector<std::string> LOCALES = {"en", "fr", "de", "es",    "it", "pt_BR",
                                          "ru", "ja", "ko", "zh_CN", "ar", "tr"};

// The figures one patchwork must show. The counts depend on each other: rows is singles plus
// instances, where instances counts the rows that belong to multiples, and most is the largest
// number of rows any one multiple has. x0 to y1 bound all the boxes together, in the units of the
// object table, and wide says whether that area is wider than it is high.
struct Expected {
    std::string id, namesake;
    int singles, multiples, rows, instances, most;
    double factor;
    int x0, x1, y0, y1;
    bool wide;
};

// Content that changes here must also change the sums in the totals and image tests. Clownfish,
// for example, has 111 singles and 126 instances, which make its 237 rows.
const std::vector<Expected> PATCHWORKS = {
    {"clownfish", "CLOWNFISH", 111, 39, 237, 126, 7, 1.0, -2069, 2064, -1136, 1146, true},
    {"domino", "DOMINO", 143, 38, 237, 94, 5, 1.0, -2043, 2055, -1324, 1340, true},
    {"goat", "GOAT", 105, 29, 181, 76, 6, 1.0, -1796, 1776, -2070, 2054, false},
    {"ladybug", "LADYBUG", 118, 43, 258, 140, 9, 1.0, -2044, 2063, -1816, 1801, true},
    {"octopus", "OCTOPUS", 157, 33, 257, 100, 8, 1.0, -2043, 2043, -1914, 1916, true},
    {"owl", "OWL", 138, 53, 267, 129, 5, 0.9, -1709, 1719, -2050, 2035, false},
    {"paintbrush", "PAINT BRUSH", 117, 38, 216, 99, 5, 1.0, -1077, 1073, -2057, 2056, false},
    {"platypus", "PLATYPUS", 111, 25, 168, 57, 6, 1.0, -2048, 2062, -1715, 1710, true},
    {"triceratops", "TRICERATOPS", 133, 34, 242, 109, 7, 1.2, -2046, 2052, -964, 969, true},
    {"vulture", "VULTURE", 144, 30, 242, 98, 9, 1.2, -2046, 2041, -1541, 1548, true},
    {"watermelon", "WATERMELON", 156, 23, 217, 61, 4, 1.0, -2049, 2043, -1499, 1494, true},
    {"whale", "WHALE", 99, 32, 173, 74, 5, 1.5, -2054, 2056, -1295, 1282, true},
};

// A file that can't be opened gives an empty list, so callers assert the line count before they
// index into it. A final newline adds no empty line at the end.
std::vector<std::string> lines_of(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// An entry that is no string becomes a marker instead of being dropped, so the list keeps its
// length and the marker later shows up as a name without a row.
std::vector<std::string> texts(const Json& list) {
    std::vector<std::string> out;
    for (const auto& item : list) out.push_back(item.is_string() ? item.get<std::string>() : "<not a text>");
    return out;
}

// A number written with a fraction, such as 3.0, does not count as whole, and neither does the
// null that stands in for an absent key.
bool whole(const Json& value) { return value.is_number_integer(); }

// One patchwork as loaded: the two tables themselves for checks on their declarations, and plain
// copies of their lists for checks on the values.
struct Patchwork {
    std::shared_ptr<eng::ContentTable> objects, split;
    std::vector<std::string> singles, multiples;
    std::vector<test::ObjectRow> rows;
    std::vector<test::SplitRow> split_rows;
};

class ZandrelContentTest : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite, and the tests then only read what it stored.
    // It reports nothing itself: bad content is kept in a form that makes a later test fail. The
    // root has to be set first because the table paths below are relative to it.
    static void SetUpTestSuite() {
        eng::set_content_root(ROOT);
        for (const auto& p : PATCHWORKS) {
            // The entry is created before loading, so a patchwork whose table fails to load still
            // has one, with a null pointer that the tests assert on.
            Patchwork& pw = tables()[p.id];
            pw.objects = eng::ContentTable::load("assets/patchworks/zandrel/" + p.id + "_data");
            pw.split = eng::ContentTable::load("assets/patchworks/zandrel/split/" + p.id + "/objects_data");
            // Without both tables the lists stay empty, which the row counts and the image count
            // then show.
            if (!pw.objects || !pw.split) continue;
            if (auto* s = pw.objects->get_list("SINGLES")) pw.singles = texts(*s);
            if (auto* m = pw.objects->get_list("MULTIPLES")) pw.multiples = texts(*m);
            if (auto* rows = pw.objects->get_list("OBJECTS")) {
                for (const auto& row : *rows) {
                    // A malformed field leaves its default in place and the row is still added, so
                    // the number of rows stays true to the file.
                    test::ObjectRow r;
                    if (row.is_object() && row.contains("n") && row["n"].is_string()) r.name = row["n"];
                    if (row.is_object() && row.contains("s") && row["s"].is_string()) r.sprite = row["s"];
                    // A box is taken only when it is a pair of points with four whole coordinates;
                    // otherwise none of it is used.
                    if (row.is_object() && row.contains("bb") && row["bb"].is_array() &&
                        row["bb"].size() == 2) {
                        const Json& a = row["bb"][0];
                        const Json& b = row["bb"][1];
                        if (a.is_object() && b.is_object() && whole(a.value("x", Json())) &&
                            whole(a.value("y", Json())) && whole(b.value("x", Json())) &&
                            whole(b.value("y", Json()))) {
                            // This replaces the whole row, so the name and sprite already read
                            // have to be passed back in.
                            r = {r.name, a["x"], a["y"], b["x"], b["y"], r.sprite};
                        }
                    }
                    pw.rows.push_back(r);
                }
            }
            if (auto* rows = pw.split->get_list("OBJECTS")) {
                for (const auto& row : *rows) {
                    test::SplitRow r;
                    if (row.is_object() && row.contains("f") && row["f"].is_string()) r.sprite = row["f"];
                    // Both coordinates must be whole or neither is taken, so a centre never mixes
                    // a read value with a default one.
                    if (row.is_object() && whole(row.value("x", Json())) && whole(row.value("y", Json()))) {
                        r.x = row["x"];
                        r.y = row["y"];
                    }
                    pw.split_rows.push_back(r);
                }
            }
        }
    }
    // Built on first use and shared by the whole suite. References to its entries stay valid while
    // others are added, as std::map does not move them.
    static std::map<std::string, Patchwork>& tables() {
        static std::map<std::string, Patchwork> all;
        return all;
    }
};

// Checks the text as well as the parsed table, since parsing would hide differences in spacing,
// line breaks and commas.
TEST_F(ZandrelContentTest, ObjectTablesKeepTheirFormat) {
    // One row to a line, whole numbers only, and a comma after every row, the last one included.
    const std::regex row_line(
        R"(^\{"n": "[^"]*", "bb": \[\{"x": -?\d+, "y": -?\d+\}, \{"x": -?\d+, "y": -?\d+\}\], "s": "[^"]*"\},$)");
    for (const auto& p : PATCHWORKS) {
        SCOPED_TRACE(p.id);
        const Patchwork& pw = tables()[p.id];
        ASSERT_TRUE(pw.objects);
        // The comparison covers the order of the names too, which the fixed line positions below
        // rely on.
        EXPECT_EQ(pw.objects->names(),
                  (std::vector<std::string>{"SINGLES", "MULTIPLES", "SPRITE_SCALE_FACTOR", "OBJECTS"}));
        EXPECT_EQ(pw.objects->declared_type("SINGLES"), "list");
        EXPECT_EQ(pw.objects->declared_type("MULTIPLES"), "list");
        EXPECT_EQ(pw.objects->declared_type("SPRITE_SCALE_FACTOR"), "real");
        EXPECT_EQ(pw.objects->declared_type("OBJECTS"), "list");
        auto lines = lines_of(EXPANSION_DIR / (p.id + "_data"));
        // Six lines surround the rows: the header, three declarations, the opening of OBJECTS and
        // the closing bracket. Clownfish has 237 rows and so 243 lines. This must be an assertion,
        // as the lines below are read by index.
        ASSERT_EQ(lines.size(), std::size_t(p.rows) + 6);
        EXPECT_EQ(lines[0], "table 1");
        // Searching backwards from position 0 can match only at the start, so this tests a prefix
        // without scanning the line.
        EXPECT_EQ(lines[1].rfind("SINGLES: list = [", 0), 0u);
        EXPECT_EQ(lines[2].rfind("MULTIPLES: list = [", 0), 0u);
        EXPECT_EQ(lines[3].rfind("SPRITE_SCALE_FACTOR: real = ", 0), 0u);
        EXPECT_EQ(lines[4], "OBJECTS: list = [");
        for (int i = 0; i < p.rows; ++i)
            EXPECT_TRUE(std::regex_match(lines[5 + i], row_line)) << lines[5 + i];
        EXPECT_EQ(lines.back(), "]");
    }
}

// Works from the parsed lists: first the lists themselves, then each row, then the names counted
// over all rows, and last the totals against the expected figures.
TEST_F(ZandrelContentTest, ObjectTablesKeepEveryRule) {
    // A prefix with a number, then any further numbers joined by hyphens: "path12-3" passes,
    // "path-3" does not.
    const std::regex sprite_id(R"(^(g|path|Group_)\d+(-\d+)*$)");
    // Capitals and apostrophes in words parted by single spaces. Digits, hyphens and spaces at
    // either end fail.
    const std::regex object_name(R"(^[A-Z']+( [A-Z']+)*$)");
    for (const auto& p : PATCHWORKS) {
        SCOPED_TRACE(p.id);
        const Patchwork& pw = tables()[p.id];
        ASSERT_TRUE(pw.objects);
        auto factor = pw.objects->get_number("SPRITE_SCALE_FACTOR");
        ASSERT_TRUE(factor);
        EXPECT_DOUBLE_EQ(*factor, p.factor);
        // Every row with n, bb and s in that order.
        for (const auto& row : *pw.objects->get_list("OBJECTS")) {
            // Key order is part of the rule, so this works only while the Json type keeps the
            // order of the file; a type that sorts its keys would give "bb" first.
            std::vector<std::string> keys;
            for (const auto& [key, value] : row.items()) keys.push_back(key);
            EXPECT_EQ(keys, (std::vector<std::string>{"n", "bb", "s"}));
        }
        // A set drops repeats, so a size smaller than the list's shows that a name was listed
        // twice.
        std::set<std::string> singles(pw.singles.begin(), pw.singles.end());
        std::set<std::string> multiples(pw.multiples.begin(), pw.multiples.end());
        EXPECT_EQ(singles.size(), pw.singles.size()) << "a single listed twice";
        EXPECT_EQ(multiples.size(), pw.multiples.size()) << "a multiple listed twice";
        EXPECT_EQ(int(pw.singles.size()), p.singles);
        EXPECT_EQ(int(pw.multiples.size()), p.multiples);
        EXPECT_EQ(int(pw.rows.size()), p.rows);
        EXPECT_TRUE(singles.count(p.namesake)) << "the namesake is a single";

        std::map<std::string, int> count;
        std::set<std::string> ids;
        // Starting from the opposite extremes lets the first row replace all four bounds.
        int x0 = INT32_MAX, x1 = INT32_MIN, y0 = INT32_MAX, y1 = INT32_MIN;
        for (std::size_t i = 0; i < pw.rows.size(); ++i) {
            const auto& r = pw.rows[i];
            ++count[r.name];
            EXPECT_LT(r.x0, r.x1) << r.sprite;
            EXPECT_LT(r.y0, r.y1) << r.sprite;
            x0 = std::min(x0, r.x0), x1 = std::max(x1, r.x1), y0 = std::min(y0, r.y0),
            y1 = std::max(y1, r.y1);
            // Equal neighbours are allowed because the rows of one multiple share a name and so
            // stand together.
            if (i > 0) EXPECT_LE(pw.rows[i - 1].name, r.name) << "rows sorted by name";
            EXPECT_TRUE(std::regex_match(r.sprite, sprite_id)) << r.sprite;
            EXPECT_GE(r.sprite.size(), 2u);
            EXPECT_LE(r.sprite.size(), 21u);
            EXPECT_TRUE(ids.insert(r.sprite).second) << "sprite id twice: " << r.sprite;
            EXPECT_TRUE(std::regex_match(r.name, object_name)) << r.name;
            EXPECT_GE(r.name.size(), 3u);
            EXPECT_LE(r.name.size(), 17u);
            // Each count is 0 or 1, so being unequal means exactly one of the lists holds the
            // name; it fails for a name in both and for a name in neither.
            EXPECT_NE(singles.count(r.name), multiples.count(r.name)) << r.name << " in exactly one list";
        }
        int instances = 0, most = 0;
        // The number of rows has to agree with the list: one for a single, two to nine for a
        // multiple. Only multiples add to instances.
        for (const auto& [name, n] : count) {
            if (singles.count(name)) EXPECT_EQ(n, 1) << name;
            if (multiples.count(name)) {
                EXPECT_GE(n, 2) << name;
                EXPECT_LE(n, 9) << name;
                instances += n;
                most = std::max(most, n);
            }
        }
        // The other direction of the check in the row loop: there every row needs a list entry,
        // here every list entry needs a row.
        for (const auto& name : pw.singles) EXPECT_TRUE(count.count(name)) << name << " has no row";
        for (const auto& name : pw.multiples) EXPECT_TRUE(count.count(name)) << name << " has no row";
        EXPECT_EQ(instances, p.instances);
        EXPECT_EQ(most, p.most);
        EXPECT_EQ(x0, p.x0);
        EXPECT_EQ(x1, p.x1);
        EXPECT_EQ(y0, p.y0);
        EXPECT_EQ(y1, p.y1);
        // Clownfish spans 4133 units across and 2282 down, so it is wide. Equal sides would count
        // as not wide.
        EXPECT_EQ(x1 - x0 > y1 - y0, p.wide);
    }
}

TEST_F(ZandrelContentTest, SplitTablesMatchTheObjectTables) {
    for (const auto& p : PATCHWORKS) {
        SCOPED_TRACE(p.id);
        const Patchwork& pw = tables()[p.id];
        ASSERT_TRUE(pw.split);
        EXPECT_EQ(pw.split->names(), (std::vector<std::string>{"ATLAS_COUNT", "OBJECTS"}));
        EXPECT_EQ(pw.split->declared_type("ATLAS_COUNT"), "int");
        // The type is empty because this table writes "OBJECTS = [" with no type, unlike the
        // object table.
        EXPECT_EQ(pw.split->declared_type("OBJECTS"), "");
        EXPECT_EQ(pw.split->get_int("ATLAS_COUNT"), 1);
        auto lines = lines_of(EXPANSION_DIR / "split" / p.id / "objects_data");
        // Three lines come before the rows and one after them, so the rows start at index 3 and
        // the loop below stops before the last line.
        ASSERT_EQ(lines.size(), pw.split_rows.size() + 4);
        EXPECT_EQ(lines[2], "OBJECTS = [");
        for (std::size_t i = 3; i + 1 < lines.size(); ++i) {
            EXPECT_TRUE(
                std::regex_match(lines[i], std::regex(R"(^\{"f": "[^"]+", "x": -?\d+, "y": -?\d+\},$)")))
                << lines[i];
        }
        // The pointers lead into pw.rows, which stays unchanged while they are used.
        std::map<std::string, const test::ObjectRow*> boxes;
        for (const auto& r : pw.rows) boxes[r.sprite] = &r;
        std::set<std::string> seen;
        // With equal sizes, no sprite twice and a box found for each split row, the two tables
        // pair off one to one, so no object row is left without a split row.
        ASSERT_EQ(pw.split_rows.size(), pw.rows.size());
        for (const auto& s : pw.split_rows) {
            EXPECT_TRUE(seen.insert(s.sprite).second) << "split row twice: " << s.sprite;
            auto it = boxes.find(s.sprite);
            ASSERT_NE(it, boxes.end()) << "no object row for " << s.sprite;
            const auto& b = *it->second;
            // The comparisons are strict, so a centre lying on an edge of its box fails as well.
            EXPECT_TRUE(b.x0 < s.x && s.x < b.x1 && b.y0 < s.y && s.y < b.y1)
                << s.sprite << " centre on or off its box";
        }
    }
}

// Ties three sources together: the pixel size of the image, the centre in the split table and the
// box in the object table. Changing any one of them, or the scale factor, means the others must
// follow.
TEST_F(ZandrelContentTest, EveryBoxIsTheBoundsOfItsOpaqueImage) {
    int images = 0;
    for (const auto& p : PATCHWORKS) {
        SCOPED_TRACE(p.id);
        const Patchwork& pw = tables()[p.id];
        std::map<std::string, const test::ObjectRow*> boxes;
        for (const auto& r : pw.rows) boxes[r.sprite] = &r;
        for (const auto& s : pw.split_rows) {
            auto image = test::read_png(EXPANSION_DIR / "split" / p.id / (s.sprite + ".png"));
            ASSERT_TRUE(image) << s.sprite << ".png does not decode";
            ++images;
            const auto& b = *boxes.at(s.sprite);
            // Drawn centred at 1 / factor of its pixel size, the image spans these units.
            double hw = image->width / (2 * p.factor), hh = image->height / (2 * p.factor);
            // The box is rounded outwards to whole units so that it covers the image. An image 100
            // pixels wide at factor 1.5 has a half width of 33.33; centred at x 10 it runs from
            // -23.33 to 43.33, which gives -24 and 44.
            EXPECT_EQ(b.x0, int(std::floor(s.x - hw))) << s.sprite;
            EXPECT_EQ(b.x1, int(std::ceil(s.x + hw))) << s.sprite;
            EXPECT_EQ(b.y0, int(std::floor(s.y - hh))) << s.sprite;
            EXPECT_EQ(b.y1, int(std::ceil(s.y + hh))) << s.sprite;
            // And the image is cut to its opaque pixels: each edge holds one.
            auto row_opaque = [&](int y) {
                // Any alpha above zero counts here, so a faint edge pixel is enough to hold the
                // edge.
                for (int x = 0; x < image->width; ++x)
                    if (image->alpha(x, y)) return true;
                return false;
            };
            auto column_opaque = [&](int x) {
                for (int y = 0; y < image->height; ++y)
                    if (image->alpha(x, y)) return true;
                return false;
            };
            EXPECT_TRUE(row_opaque(0) && row_opaque(image->height - 1) && column_opaque(0) &&
                        column_opaque(image->width - 1))
                << s.sprite << " has a transparent margin";
        }
    }
    // The sum of all the expected rows. It also catches tables that did not load, since the loops
    // above would then pass without looking at any image.
    EXPECT_EQ(images, 2695);
}

// Sums over all patchworks, where 1532 singles and 1163 instances make up the 2695 rows. The sets
// count a name once however many patchworks use it.
TEST_F(ZandrelContentTest, TotalsOverTheTwelvePatchworks) {
    int rows = 0, singles = 0, multiples = 0, instances = 0;
    std::set<std::string> names, as_single, as_multiple;
    for (const auto& p : PATCHWORKS) {
        const Patchwork& pw = tables()[p.id];
        rows += int(pw.rows.size());
        singles += int(pw.singles.size());
        multiples += int(pw.multiples.size());
        std::set<std::string> m(pw.multiples.begin(), pw.multiples.end());
        for (const auto& r : pw.rows) {
            names.insert(r.name);
            if (m.count(r.name)) ++instances;
        }
        as_single.insert(pw.singles.begin(), pw.singles.end());
        as_multiple.insert(pw.multiples.begin(), pw.multiples.end());
    }
    std::vector<std::string> both;
    // Needs both ranges sorted, which std::set provides. A name may be a single in one patchwork
    // and a multiple in another; the rule that it stands in only one list holds within a
    // patchwork.
    std::set_intersection(as_single.begin(), as_single.end(), as_multiple.begin(), as_multiple.end(),
                          std::back_inserter(both));
    EXPECT_EQ(rows, 2695);
    EXPECT_EQ(singles, 1532);
    EXPECT_EQ(multiples, 417);
    EXPECT_EQ(instances, 1163);
    EXPECT_EQ(names.size(), 274u);
    EXPECT_EQ(both.size(), 119u);
}

// Whether a player asked for one name could take the other for it: the same head word, one head the tail of
// the other ("FISH", "CLOWNFISH"), a plural, or one name's head standing in the other ("CAT", "CAT FACE").
std::string singular(std::string word) {
    // At least two letters must remain before the ending. "TIES" is therefore too short for the
    // IES rule and loses only its S, giving "TIE", while "CHERRIES" becomes "CHERRY".
    auto ends = [&](std::string_view tail) {
        return word.size() >= tail.size() + 2 &&
               word.compare(word.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (ends("IES")) return word.substr(0, word.size() - 3) + "Y";
    // Has to come before the plain S rule, which would turn "GLASSES" into "GLASSE" instead of
    // "GLASS".
    if (ends("SSES") || ends("XES") || ends("CHES") || ends("SHES")) return word.substr(0, word.size() - 2);
    // A double S is kept, so "DRESS" stays whole. The result is meant for comparing and need not
    // be a word: "OCTOPUS" becomes "OCTOPU", which still matches itself.
    if (ends("S") && !ends("SS")) return word.substr(0, word.size() - 1);
    return word;
}
// Every word is cut to its singular here, so the comparisons that follow need not think about
// plurals.
std::vector<std::string> words(const std::string& name) {
    std::istringstream in(name);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(singular(w));
    return out;
}
// Picks the words that say what the thing is: "EAR OF CORN" gives EAR, "FORK AND KNIFE" gives both
// FORK and KNIFE, and otherwise the last word counts. The list must not be empty, as the last word
// is read without a check.
std::set<std::string> heads(const std::vector<std::string>& w) {
    auto of = std::find(w.begin(), w.end(), "OF");
    // The test against the beginning keeps a name that starts with OF from reading before the
    // list.
    if (of != w.end() && of != w.begin()) return {*(of - 1)};
    auto a = std::find(w.begin(), w.end(), "AND");
    if (a != w.end() && a != w.begin()) return {*(a - 1), w.back()};
    return {w.back()};
}
// Gives the same answer whichever way round the names are passed. Only heads are compared by their
// tails; elsewhere a whole word has to match, which is why "DRESS" and "ADDRESS BOOK" stay apart.
bool could_be_mistaken(const std::string& a, const std::string& b) {
    auto wa = words(a), wb = words(b);
    auto ha = heads(wa), hb = heads(wb);
    for (const auto& x : ha) {
        for (const auto& y : hb) {
            const std::string& shorter = x.size() <= y.size() ? x : y;
            const std::string& longer = x.size() <= y.size() ? y : x;
            if (x == y) return true;
            // Four letters are the least for a tail match: FISH is found in CLOWNFISH, but KEY in
            // MONKEY and OWL in BOWL are passed over. The shorter word never exceeds the longer,
            // so the subtraction can't wrap.
            if (shorter.size() >= 4 &&
                longer.compare(longer.size() - shorter.size(), shorter.size(), shorter) == 0)
                return true;
        }
        // Finds a head used as a describing word in the other name, as CAT is in "CAT FACE". The
        // loop after this one does the same the other way round.
        if (std::count(wb.begin(), wb.end(), x)) return true;
    }
    for (const auto& y : hb)
        if (std::count(wa.begin(), wa.end(), y)) return true;
    return false;
}

// Needs no content and so no fixture. The false cases mark the limits of the relation, such as
// tails under four letters and words that only look alike.
TEST(MistakableNamesTest, RelationCatchesVariantsAndPlurals) {
    struct Case {
        const char* a;
        const char* b;
        bool mistaken;
    };
    const Case cases[] = {
        {"FISH", "CLOWNFISH", true},
        {"RED APPLE", "GREEN APPLE", true},
        {"BOOK", "BOOKS", true},
        {"CAT", "CAT FACE", true},
        {"WATERMELON", "MELON", true},
        {"WHALE", "SPOUTING WHALE", true},
        {"PAINT BRUSH", "TOOTHBRUSH", true},
        {"GLASSES", "WINE GLASS", true},
        {"CHERRIES", "CHERRY BLOSSOM", true},
        {"EAR OF CORN", "EARRING", false},
        {"DRESS", "ADDRESS BOOK", false},
        {"BOX", "TOOLBOXES", false},
        {"MONKEY", "KEY", false},
        {"OWL", "STEAMING BOWL", false},
        {"ROLL OF PAPER", "NEWSPAPER", false},
        {"GOAT", "BOAT", false},
        {"FORK AND KNIFE", "KITCHEN KNIFE", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(could_be_mistaken(c.a, c.b), c.mistaken) << c.a << " / " << c.b;
        // Asked again with the names swapped, because the search for a head among the other name's
        // words runs in two separate loops.
        EXPECT_EQ(could_be_mistaken(c.b, c.a), c.mistaken) << c.b << " / " << c.a;
    }
}

TEST_F(ZandrelContentTest, NoTwoNamesOfAPatchworkCanBeMistakenForEachOther) {
    auto& translations = eng::Translations::instance();
    translations.load(ROOT);
    for (const auto& p : PATCHWORKS) {
        SCOPED_TRACE(p.id);
        const Patchwork& pw = tables()[p.id];
        std::vector<std::string> names = pw.singles;
        // Singles and multiples are joined because both kinds appear in the same patchwork and
        // must differ from each other too.
        names.insert(names.end(), pw.multiples.begin(), pw.multiples.end());
        for (std::size_t i = 0; i < names.size(); ++i)
            for (std::size_t j = i + 1; j < names.size(); ++j)
                EXPECT_FALSE(could_be_mistaken(names[i], names[j])) << names[i] << " / " << names[j];
        // Nor read the same in any language.
        for (const auto& locale : LOCALES) {
            // The translations object is shared and keeps the locale last set, so each test sets
            // its own before translating.
            translations.set_locale(locale);
            std::map<std::string, std::string> by_text;
            for (const auto& name : names) {
                std::string text = translations.translate(name);
                // On a repeat, emplace keeps the first entry, so the message can give both names
                // that share the text.
                auto [it, fresh] = by_text.emplace(text, name);
                EXPECT_TRUE(fresh) << locale << ": " << name << " and " << it->second << " both read "
                                   << text;
            }
        }
    }
}

TEST_F(ZandrelContentTest, EveryNameIsTranslatedInEveryShippedLanguage) {
    auto& translations = eng::Translations::instance();
    translations.load(ROOT);
    std::set<std::string> keys;
    for (const auto& p : PATCHWORKS) {
        std::string upper = p.id;
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        // Title keys are built from the id, as in "THE_CLOWNFISH". Their underscore keeps them
        // apart from object names, whose pattern allows none.
        keys.insert("THE_" + upper);
        for (const auto& r : tables()[p.id].rows) keys.insert(r.name);
    }
    ASSERT_EQ(keys.size(), 274u + 12u);
    for (const auto& locale : LOCALES) {
        translations.set_locale(locale);
        // Guards against a fallback: if another locale's texts were used instead, the checks below
        // could pass without this language being there.
        ASSERT_EQ(translations.resolved_locale(), locale) << "no translation files for " << locale;
        for (const auto& key : keys) {
            std::string text = translations.translate(key);
            EXPECT_FALSE(text.empty()) << locale << ": " << key;
            // Text equal to its key is taken as missing. This holds for English too, so even there
            // the text must differ from the key in capitals.
            EXPECT_NE(text, key) << locale << ": " << key << " untranslated";
        }
    }
}

TEST_F(ZandrelContentTest, RecordsMeetTheGameConditionsInEveryLanguage) {
    auto order = game::PatchworkUnlockOrderResource::load("zandrel");
    auto set = game::ExpansionSetResource::load("zandrel");
    ASSERT_TRUE(order && set);
    auto& translations = eng::Translations::instance();
    translations.load(ROOT);
    for (const auto& locale : LOCALES) {
        translations.set_locale(locale);
        // A new validator for each locale, so the faults printed belong to that locale alone.
        game::PatchworkUnlockOrderValidator validator;
        EXPECT_TRUE(validator.validate("zandrel", order.get(), set.get()))
            << locale << ": " << ::testing::PrintToString(validator.faults());
    }

    // Every patchwork once and "final" last, whose cost leaves the 4, 9 and 16 piece puzzles to the others.
    std::vector<std::string> names;
    std::set<int> costs;
    int free = 0;
    for (const auto& entry : order->patchwork_unlock_order) {
        names.push_back(entry->patchwork_name);
        // Entries that cost nothing are open from the start of the count; "final" is left out of
        // both this number and the set of costs.
        if (entry->puzzle_pieces == 0 && !entry->is_final()) ++free;
        if (!entry->is_final() && entry->puzzle_pieces > 0) costs.insert(entry->puzzle_pieces);
    }
    // Thirteen entries, with "final" last and each of the twelve ids found exactly once, leave no
    // room for an unknown or repeated entry.
    ASSERT_EQ(names.size(), PATCHWORKS.size() + 1);
    EXPECT_EQ(names.back(), "final");
    for (const auto& p : PATCHWORKS) EXPECT_EQ(std::count(names.begin(), names.end(), p.id), 1) << p.id;
    EXPECT_GE(free, 2);
    for (int cost : {4, 9, 16}) EXPECT_TRUE(costs.count(cost)) << "no entry costs " << cost;
    int final_cost = order->patchwork_unlock_order.back()->puzzle_pieces;
    EXPECT_TRUE(final_cost != 4 && final_cost != 9 && final_cost != 16) << final_cost;
    EXPECT_EQ(set->id, "zandrel");
}

TEST_F(ZandrelContentTest, TitleAndPuzzlePicturesDecodeAtTheirSizes) {
    auto order = game::PatchworkUnlockOrderResource::load("zandrel");
    ASSERT_TRUE(order);
    for (const auto& p : PATCHWORKS) {
        SCOPED_TRACE(p.id);
        auto entry = order->find(p.id);
        ASSERT_TRUE(entry);
        auto title = test::read_png(EXPANSION_DIR / ("title_" + p.id + ".png"));
        ASSERT_TRUE(title);
        // Title pixels are a quarter of the size in units, rounded up so that a part pixel still
        // gets its place: 4133 units would need 1034 pixels.
        EXPECT_EQ(title->width, int(std::ceil(entry->size.x / 4)));
        EXPECT_EQ(title->height, int(std::ceil(entry->size.y / 4)));
        auto jigsaw = test::read_png(EXPANSION_DIR / ("jigsaw_" + p.id + ".png"));
        // A patchwork that costs no pieces has no puzzle to show, so its picture may be absent.
        if (entry->puzzle_pieces == 0) continue;
        ASSERT_TRUE(jigsaw) << "a puzzle needs its picture";
        EXPECT_EQ(jigsaw->width, 1024);
        EXPECT_EQ(jigsaw->height, 1024);
        int see_through = 0;
        // Looks at every eighth pixel each way, 16384 samples in all, and counts those that are
        // not fully opaque.
        for (int y = 0; y < 1024; y += 8)
            for (int x = 0; x < 1024; x += 8) see_through += jigsaw->alpha(x, y) != 255;
        EXPECT_EQ(see_through, 0) << "the puzzle picture is opaque";
    }
}

TEST_F(ZandrelContentTest, CollagesLeaveNoLargeBareArea) {
    auto order = game::PatchworkUnlockOrderResource::load("zandrel");
    ASSERT_TRUE(order);
    for (const auto& p : PATCHWORKS) {
        SCOPED_TRACE(p.id);
        auto entry = order->find(p.id);
        auto title = test::read_png(EXPANSION_DIR / ("title_" + p.id + ".png"));
        ASSERT_TRUE(entry && title);
        // The title is the whole picture at a quarter scale, centred on the origin.
        auto px = [&](int units, float size) { return int(std::lround((units + size / 2) / 4)); };
        // Taking one off makes right and bottom the last pixels inside the bounds, which the loops
        // below include.
        int left = px(p.x0, entry->size.x), right = px(p.x1, entry->size.x) - 1;
        int top = px(p.y0, entry->size.y), bottom = px(p.y1, entry->size.y) - 1;
        int bare = 0, all = 0;
        // A pixel under half opacity counts as bare. The second part after the comma counts every
        // pixel, bare or not.
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) bare += title->alpha(x, y) < 128, ++all;
        EXPECT_LT(double(bare) / all, 0.15) << "of the picture shows bare ground";
        // No hole as large as a middling object: 160 units square.
        const int hole = 40;
        // The windows move on by ten pixels and so overlap. A bare square need not line up with
        // them to be found, provided it is somewhat larger than one window.
        for (int y = top; y + hole <= bottom; y += hole / 4) {
            for (int x = left; x + hole <= right; x += hole / 4) {
                bool empty = true;
                // Samples every second pixel, 400 at most, and both loops stop at the first
                // covered one.
                for (int dy = 0; dy < hole && empty; dy += 2)
                    for (int dx = 0; dx < hole && empty; dx += 2) empty = title->alpha(x + dx, y + dy) < 128;
                EXPECT_FALSE(empty) << "bare square at title pixel " << x << "," << y;
            }
        }
    }
}

TEST_F(ZandrelContentTest, CreditsNameEveryLicence) {
    std::ifstream in(ROOT / "credits.txt");
    std::stringstream text;
    // If the file can't be read the text stays empty, and each search below then fails with the
    // name it was looking for.
    text << in.rdbuf();
    for (const char* licence :
         {"Twemoji", "CC-BY 4.0", "CLDR", "Unicode License", "Noto", "Open Font License"})
        EXPECT_NE(text.str().find(licence), std::string::npos) << licence;
}

}  // namespace
