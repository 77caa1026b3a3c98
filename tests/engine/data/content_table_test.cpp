/*
 * Covers the text notation for tables of named constants in both directions: parsing and loading
 * it, the typed getters, the messages for malformed input, and the writer. Good tables are parsed
 * from strings and then queried; bad ones run through one parameterised test that compares the
 * whole log line. The writer tests feed the writer's output back to the parser, so the two must
 * change together. Messages carry line numbers, which makes line breaks inside the test strings
 * part of what is expected.
 */
#include "engine/data/content_table.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/log.h"
#include "engine/data/content_table_writer.h"
#include "engine/platform/content_root.h"
#include "tests/support/temp_folder.h"

namespace {

// A raw string, so the backslash in BACK\SLASH reaches the parser as one plain character. The
// table also holds a comma before a closing bracket, a negative number, and a last row without
// "s".
const char* OBJECT_TABLE = R"(table 1
SINGLES: list = ["OWL", "KING'S CROWN", "BACK\SLASH",]
MULTIPLES: list = ["APPLE"]
SPRITE_SCALE_FACTOR: real = 1.2
OBJECTS: list = [
{"n": "APPLE", "bb": [{"x": -2070, "y": -5}, {"x": 12, "y": 30}], "s": "g1-02"},
{"n": "APPLE", "bb": [{"x": 0, "y": 0}, {"x": 47, "y": 39}], "s": "path3"},
{"n": "KING'S CROWN", "bb": [{"x": 1, "y": 2}, {"x": 3, "y": 4}], "s": "Group_7"},
{"n": "OWL", "bb": [{"x": 1, "y": 2}, {"x": 3, "y": 4}]},
]
)";

TEST(ContentTableTest, ReadsTheObjectTableNotation) {
    auto table = eng::ContentTable::parse(OBJECT_TABLE, "owl_data");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->names(),
              (std::vector<std::string>{"SINGLES", "MULTIPLES", "SPRITE_SCALE_FACTOR", "OBJECTS"}));
    const eng::Json* singles = table->get_list("SINGLES");
    ASSERT_TRUE(singles);
    // The backslash is doubled only on the JSON side, where it is an escape; both sides mean the
    // same single character.
    EXPECT_EQ(*singles, eng::Json::parse(R"(["OWL", "KING'S CROWN", "BACK\\SLASH"])"))
        << "texts have no escapes: an apostrophe and a backslash stand as they are";
    EXPECT_EQ(table->get_number("SPRITE_SCALE_FACTOR"), 1.2);
    EXPECT_EQ(table->declared_type("SPRITE_SCALE_FACTOR"), "real");
    const eng::Json* rows = table->get_list("OBJECTS");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 4u);
    EXPECT_EQ((*rows)[0]["bb"][0]["x"], -2070);
    EXPECT_EQ((*rows)[0]["s"], "g1-02") << "sprite ids stay texts";
    EXPECT_FALSE((*rows)[3].contains("s"));
    // "bb" sorts before "n", so a map that orders its keys alphabetically would fail here.
    EXPECT_EQ((*rows)[0].begin().key(), "n") << "row keys keep their order";
    // Lines count from 1 and the header is one of them: SINGLES is on 2, MULTIPLES on 3,
    // SPRITE_SCALE_FACTOR on 4 and OBJECTS on 5. For a list the line is where its name stands, not
    // its first row.
    EXPECT_EQ(table->line_of("OBJECTS"), 5);
}

TEST(ContentTableTest, ReadsTheSplitTableWithAnUntypedList) {
    auto table = eng::ContentTable::parse(
        "table 1\nATLAS_COUNT: int = 1\nOBJECTS = [\n{\"f\": \"g1\", \"x\": -3, "
        "\"y\": 1994},\n]\n",
        "objects_data");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->get_int("ATLAS_COUNT"), 1);
    // The type after the name is optional. Without it the declared type is empty and is not
    // derived from the value.
    EXPECT_EQ(table->declared_type("OBJECTS"), "");
    EXPECT_EQ(table->get_list("OBJECTS")->at(0)["y"], 1994);
}

TEST(ContentTableTest, ScalarsBlankLinesAndCrLf) {
    // Blank lines may stand before the header and between constants, and a carriage return must
    // not end up in a value or count as text after it. The map also ends in a comma, and -1.5e2
    // has to read as -150.
    auto table = eng::ContentTable::parse(
        "\r\ntable 1\r\n\r\nNAME = \"Owl\"\r\nMAP = {\"a\": [true, false, null], "
        "\"b\": -1.5e2,}\r\nEMPTY = []\r\n",
        "t");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->get_text("NAME"), "Owl");
    EXPECT_EQ(*table->get_map("MAP"), eng::Json::parse(R"({"a": [true, false, null], "b": -150.0})"));
    EXPECT_TRUE(table->get_list("EMPTY")->empty());
}

TEST(ContentTableTest, ReadsAWrongKindOrMissingConstantWithAMessage) {
    auto table = eng::ContentTable::parse("table 1\nA: real = 2.5\nB = \"x\"\n", "assets/t");
    ASSERT_TRUE(table);
    eng::LogCapture log;
    EXPECT_EQ(table->get_list("A"), nullptr);
    // 2.5 is refused, not rounded. Getters for lists report failure with a null pointer, those for
    // scalars with an empty optional, and both log a line.
    EXPECT_EQ(table->get_int("A"), std::nullopt);
    EXPECT_EQ(table->get_number("B"), std::nullopt);
    EXPECT_EQ(table->get_text("C"), std::nullopt);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"assets/t:2: A is not a list", "assets/t:2: A is not a whole number",
                                        "assets/t:3: B is not a number", "assets/t: no constant named C"}));
}

// One malformed table. The message starts at the line number; the test puts the table's path and a
// colon in front of it.
struct BadTableCase {
    std::string name;
    std::string text;
    std::string message;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadTableCase& c, std::ostream* os) { *os << c.name; }

class BadTableTest : public testing::TestWithParam<BadTableCase> {};

TEST_P(BadTableTest, IsRejectedNamingFileLineAndExpectation) {
    eng::LogCapture log;
    EXPECT_EQ(eng::ContentTable::parse(GetParam().text, "assets/patchworks/zandrel/owl_data"), nullptr);
    // Exactly one line: parsing gives up at the first error and does not go on to report errors
    // that follow from it.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "assets/patchworks/zandrel/owl_data:" + GetParam().message);
}

// The number is the line where the parser noticed the problem, which can be below the mistake.
// unclosed_list has four lines and is reported on 5, the empty end after the last line break;
// missing_comma_between_rows is reported on 4, at the row that follows the missing comma. The
// lambda at the end turns the case name into the test name, so names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTableTest,
    testing::Values(
        BadTableCase{"empty_file", "", "1: expected the header line 'table 1', found the end of the file"},
        BadTableCase{"wrong_header", "table 2\nA = 1\n",
                     "1: expected the header line 'table 1', found 'table 2'"},
        BadTableCase{"missing_equals", "table 1\nA: list [1]\n",
                     "2: expected '=' after the name, found '[1]'"},
        BadTableCase{"unknown_type", "table 1\nA: text = \"x\"\n",
                     "2: expected the type list, real or int, found 'text'"},
        BadTableCase{"no_name", "table 1\n= 3\n", "2: expected a name, found '= 3'"},
        BadTableCase{"unclosed_list", "table 1\nA: list = [\n{\"n\": 1},\n{\"n\": 2}\n",
                     "5: expected ',' or ']' in a "
                     "list, found the end of the file"},
        BadTableCase{"missing_comma_between_rows", "table 1\nA = [\n{\"n\": 1}\n{\"n\": 2},\n]\n",
                     "4: expected ',' or ']' in a list, found '{\"n\": 2},'"},
        BadTableCase{"text_across_lines", "table 1\nA = \"open\nB = 2\n",
                     "2: expected '\"' closing the text, found the "
                     "end of the line"},
        BadTableCase{"unquoted_key", "table 1\nA = {n: 1}\n",
                     "2: expected a quoted key or '}' in a map, found 'n: 1}'"},
        BadTableCase{"bad_number", "table 1\nA = 1.2.3\n", "2: expected a number, found '1.2.3'"},
        BadTableCase{"bad_word", "table 1\nA = nope\n", "2: expected a value, found 'nope'"},
        BadTableCase{"two_on_a_line", "table 1\nA = 1 B = 2\n",
                     "2: expected the end of the line after the value, "
                     "found 'B = 2'"},
        BadTableCase{"declared_twice", "table 1\nA = 1\nA = 2\n", "3: A is declared twice (first on line 2)"},
        BadTableCase{"type_mismatch_list", "table 1\nA: list = {\"a\": 1}\n",
                     "2: A is declared a list but its value "
                     "is not one"},
        BadTableCase{"type_mismatch_int", "table 1\nA: int = 1.5\n",
                     "2: A is declared an int but its value is not "
                     "one"},
        BadTableCase{"type_mismatch_real", "table 1\nA: real = \"1.5\"\n",
                     "2: A is declared a real but its value "
                     "is not one"}),
    [](const auto& info) { return info.param.name; });

TEST(ContentTableTest, LoadsByContentPathAndNamesAMissingFile) {
    test::TempFolder folder;
    folder.write("assets/patchworks/zandrel/owl_data", OBJECT_TABLE);
    auto old_root = eng::content_root();
    eng::set_content_root(folder.path());
    auto table = eng::ContentTable::load("assets/patchworks/zandrel/owl_data");
    // Made after the good load, so the captured lines belong to the missing table alone. Its
    // message names the content path that was asked for, not the full path in the temporary
    // folder.
    eng::LogCapture log;
    auto missing = eng::ContentTable::load("assets/patchworks/zandrel/cat_data");
    // The root is shared by the whole process. It is put back before the first ASSERT, because a
    // failing ASSERT leaves the test at once and later tests would look in a folder that is gone.
    eng::set_content_root(old_root);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->get_list("OBJECTS")->size(), 4u);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"assets/patchworks/zandrel/cat_data: cannot open the table"}));
}

TEST(ContentTableWriterTest, WritesWhatTheReaderReadsBack) {
    eng::ContentTableWriter writer;
    eng::Json rows = eng::Json::parse(
        R"([{"n": "KING'S CROWN", "bb": [{"x": -1, "y": 2}, {"x": 3, "y": 4}], "s": "g1"}, {"n": "OWL", "s": "g2"}])");
    writer.add("SINGLES", "list", eng::Json::parse(R"(["KING'S CROWN", "OWL"])"));
    // A whole number declared as real must be written as 1.0, while the same 1 declared as int
    // stays 1.
    writer.add("SPRITE_SCALE_FACTOR", "real", 1);
    writer.add("ATLAS_COUNT", "int", 1);
    // add_rows gives each row a line of its own with a comma after it, the last row included; add
    // puts the whole list on one line.
    writer.add_rows("OBJECTS", "list", rows);
    ASSERT_TRUE(writer.ok());
    EXPECT_EQ(
        writer.text(),
        "table 1\n"
        "SINGLES: list = [\"KING'S CROWN\", \"OWL\"]\n"
        "SPRITE_SCALE_FACTOR: real = 1.0\n"
        "ATLAS_COUNT: int = 1\n"
        "OBJECTS: list = [\n"
        "{\"n\": \"KING'S CROWN\", \"bb\": [{\"x\": -1, \"y\": 2}, {\"x\": 3, \"y\": 4}], \"s\": \"g1\"},\n"
        "{\"n\": \"OWL\", \"s\": \"g2\"},\n"
        "]\n");
    auto table = eng::ContentTable::parse(writer.text(), "written");
    ASSERT_TRUE(table);
    // The first row has a key that the second lacks, so this also shows that rows need not share
    // one shape.
    EXPECT_EQ(*table->get_list("OBJECTS"), rows);
    EXPECT_EQ(table->get_number("SPRITE_SCALE_FACTOR"), 1.0);
}

TEST(ContentTableWriterTest, RefusesTextsTheNotationCannotHold) {
    // The notation has no escapes, so a quote would end the text early and a line break cannot
    // stand inside one. The writer refuses such texts instead of altering them.
    for (const char* text : {"say \"hi\"", "two\nlines"}) {
        eng::ContentTableWriter writer;
        writer.add("A", "list", eng::Json::array({text}));
        EXPECT_FALSE(writer.ok()) << text;
        test::TempFolder folder;
        eng::LogCapture log;
        // An error noted by add sticks: the later write fails, creates no file and names the
        // constant, here A.
        EXPECT_FALSE(writer.write(folder / "t"));
        EXPECT_FALSE(std::filesystem::exists(folder / "t"));
        EXPECT_TRUE(log.contains("table not written: A: the text")) << log.lines()[0];
    }
}

}  // namespace
