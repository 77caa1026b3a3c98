/*
 * Tests how records, which are classes that list their own fields, are turned into JSON text and
 * back, and how record files are cached. Three small record types serve as subjects: a minimal one
 * that is also nested in others, one that covers many value kinds, and one whose setters log their
 * calls. Reading goes from text through a type name to a registered class, then field by field in
 * declared order, and an error yields null and a log line with the path to the field. The file
 * tests add a cache on top, in which two loads may return the same object.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/log.h"
#include "engine/data/record_base.h"
#include "engine/data/record_file.h"
#include "engine/data/record_json.h"
#include "tests/support/temp_folder.h"

namespace {

enum class Mode { REGULAR = 0, SPEED = 1 };

class ProgressRecord : public eng::RecordBase<ProgressRecord> {
  public:
    // This name is stored in the "type" key and picks the class when reading, so it has to match
    // the texts used in the tests below.
    static constexpr std::string_view TYPE = "TestProgressRecord";
    // The list decides what is saved and in which order. A member that is not named here is
    // neither written nor read.
    static std::vector<eng::RecordField> describe() {
        return {eng::field("progress", &ProgressRecord::progress), eng::field("done", &ProgressRecord::done)};
    }
    int progress = 0;
    bool done = false;
};

class EveryKindRecord : public eng::RecordBase<EveryKindRecord> {
  public:
    static constexpr std::string_view TYPE = "TestEveryKindRecord";
    static std::vector<eng::RecordField> describe() {
        using R = EveryKindRecord;
        // Covers plain values, colours, vectors, an enum, lists, maps and nested records.
        // run_time_only is left out, which the tests rely on.
        return {eng::field("flag", &R::flag),       eng::field("count", &R::count),
                eng::field("big", &R::big),         eng::field("real", &R::real),
                eng::field("ratio", &R::ratio),     eng::field("name", &R::name),
                eng::field("colour", &R::colour),   eng::field("see_through", &R::see_through),
                eng::field("size", &R::size),       eng::field("cell", &R::cell),
                eng::field("mode", &R::mode),       eng::field("names", &R::names),
                eng::field("colours", &R::colours), eng::field("entries", &R::entries),
                eng::field("by_id", &R::by_id),     eng::field("counts", &R::counts),
                eng::field("single", &R::single),   eng::field("nothing", &R::nothing)};
    }
    // The initial values given here differ from those that filled_record sets, so a field that
    // gets lost on the way shows up as its default.
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    double real = 0;
    float ratio = 0;
    std::string name;
    eng::Color colour;
    eng::Color see_through;
    eng::Vec2 size{0, 0};
    eng::Vec2i cell{0, 0};
    Mode mode = Mode::REGULAR;
    std::vector<std::string> names;
    std::vector<eng::Color> colours;
    std::vector<std::shared_ptr<ProgressRecord>> entries;
    // The tests expect iteration in insertion order, which a std::map would not give.
    eng::OrderedMap<std::shared_ptr<ProgressRecord>> by_id;
    eng::OrderedMap<int> counts;
    std::shared_ptr<ProgressRecord> single;
    // Never set by filled_record, so it covers a nested record that is null.
    std::shared_ptr<ProgressRecord> nothing;
    int run_time_only = 7;
};

// Setters note every call, so the tests see which ran, with what, and in which order.
class SetterRecord : public eng::RecordBase<SetterRecord> {
  public:
    static constexpr std::string_view TYPE = "TestSetterRecord";
    static std::vector<eng::RecordField> describe() {
        // With a setter in the declaration, loading goes through it instead of assigning the
        // member. The first field is read straight from the member, the second through a getter.
        return {eng::field("expansion", &SetterRecord::expansion, &SetterRecord::set_expansion),
                eng::field("language", &SetterRecord::get_language, &SetterRecord::set_language)};
    }
    void set_expansion(const std::string& value) {
        expansion = value;
        calls.push_back("expansion=" + value);
    }
    const std::string& get_language() const { return language; }
    void set_language(std::string value) {
        // "en" is stored as an empty text while the call log keeps the value as it came in. The
        // two therefore differ after a load, which shows that the setter really ran.
        language = value == "en" ? "" : value;
        calls.push_back("language=" + value);
    }
    std::string expansion;
    std::string language;
    std::vector<std::string> calls;
};

// Only ever read by these tests, never made by code, so it is registered by hand.
const bool setter_record_registered = (eng::RecordRegistry::add<SetterRecord>(), true);

// Fills a record with values that are easy to damage in a round trip. Several tests compare
// against the exact numbers, so a change here has to be carried into them.
std::shared_ptr<EveryKindRecord> filled_record() {
    auto r = std::make_shared<EveryKindRecord>();
    r->flag = true;
    r->count = -42;
    // Above 2147483647, the largest 32-bit int, so passing through an int would change it.
    r->big = 9000000000;
    r->real = 2.5e-3;
    // 0.1 has no exact float value; widened to double it is about 0.10000000149, which would show
    // in the written text.
    r->ratio = 0.1f;
    // Quotes and the backslash need escapes in JSON, and the accented letters take more than one
    // byte each in UTF-8.
    r->name = "Owl's \"nest\" \\ ünïcødé";
    r->colour = eng::Color::hex(0x336699ff);
    // The last two digits are the alpha. The colour above has ff there and this one 40, because
    // the two are written in different lengths.
    r->see_through = eng::Color::hex(0x10203040);
    r->size = {3840.5f, -2160};
    r->cell = {-3, 7};
    r->mode = Mode::SPEED;
    r->names = {"a", "", "c"};
    r->colours = {eng::Color::hex(0xff0000ff), eng::Color::hex(0x00ff0080)};
    // Gives entry 0 progress 5 and not done, entry 1 progress 6 and done.
    for (int i = 0; i < 2; ++i) {
        auto e = std::make_shared<ProgressRecord>();
        e->progress = i + 5;
        e->done = i == 1;
        r->entries.push_back(e);
    }
    // Insertion order differs from alphabetical order on purpose.
    r->by_id["zandrel"] = r->entries[1];
    r->by_id["bormish"] = std::make_shared<ProgressRecord>();
    r->counts["b"] = 2;
    r->counts["a"] = 1;
    r->single = std::make_shared<ProgressRecord>();
    r->single->progress = 3;
    // Were this member saved by mistake, the copy would hold 99 instead of the default 7.
    r->run_time_only = 99;
    return r;
}

TEST(RecordJsonTest, EveryValueKindSurvivesARoundTrip) {
    auto original = filled_record();
    std::string text = eng::RecordJson::to_text(*original);
    // from_text returns a pointer to the base type, and the cast gives null if another type was
    // built. The second argument is the name that error messages start with.
    auto copy = std::dynamic_pointer_cast<EveryKindRecord>(eng::RecordJson::from_text(text, "test"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->flag, true);
    EXPECT_EQ(copy->count, -42);
    EXPECT_EQ(copy->big, 9000000000);
    EXPECT_DOUBLE_EQ(copy->real, 2.5e-3);
    EXPECT_FLOAT_EQ(copy->ratio, 0.1f);
    EXPECT_EQ(copy->name, original->name);
    EXPECT_EQ(copy->colour, original->colour);
    EXPECT_EQ(copy->see_through, original->see_through);
    EXPECT_EQ(copy->size, original->size);
    EXPECT_EQ(copy->cell, original->cell);
    EXPECT_EQ(copy->mode, Mode::SPEED);
    EXPECT_EQ(copy->names, original->names);
    EXPECT_EQ(copy->colours, original->colours);
    ASSERT_EQ(copy->entries.size(), 2u);
    EXPECT_EQ(copy->entries[0]->progress, 5);
    EXPECT_TRUE(copy->entries[1]->done);
    ASSERT_EQ(copy->by_id.size(), 2u);
    EXPECT_EQ(copy->by_id.begin()->first, "zandrel");
    EXPECT_EQ(copy->by_id["zandrel"]->progress, 6);
    // "b" was put in before "a", so a map sorted by key would fail here.
    EXPECT_EQ(copy->counts.begin()->first, "b");
    ASSERT_TRUE(copy->single);
    EXPECT_EQ(copy->single->progress, 3);
    EXPECT_EQ(copy->nothing, nullptr);
    EXPECT_EQ(copy->run_time_only, 7) << "fields that are not declared start at their defaults";
    // Compares the whole text, so it also covers members that have no check of their own above,
    // such as the last entries in counts and colours.
    EXPECT_EQ(eng::RecordJson::to_text(*copy), text) << "a second write gives the same text";
}

TEST(RecordJsonTest, WritesTheTeamFormatInDeclarationOrder) {
    eng::Json json = eng::RecordJson::to_json(*filled_record());
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    // "type" comes before the declared fields. The rest is taken from describe(), so a new field
    // needs no change here, but moving one moves the expectation with it.
    std::vector<std::string> expected = {"type"};
    for (const auto& f : EveryKindRecord::describe()) expected.push_back(f.name());
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(json["type"], "TestEveryKindRecord");
    // An opaque colour is written with six digits and loses its ff; the next one keeps eight
    // because its alpha is 40.
    EXPECT_EQ(json["colour"], "#336699");
    EXPECT_EQ(json["see_through"], "#10203040");
    EXPECT_EQ(json["size"], eng::Json::parse("[3840.5, -2160.0]"));
    // Compares the dumped text, since a float simply widened to double would print a long tail of
    // digits after 0.1.
    EXPECT_EQ(json["ratio"].dump(), "0.1");
    EXPECT_EQ(json["entries"][0],
              eng::Json::parse(R"({"type": "TestProgressRecord", "progress": 5, "done": false})"));
    // A null record is written as an explicit null under its key. The key list compared above
    // would fail if it were left out.
    EXPECT_EQ(json["nothing"], nullptr);
    EXPECT_FALSE(json.contains("run_time_only"));
}

TEST(RecordJsonTest, LoadingRunsSettersInDeclarationOrder) {
    // Keys stand in the other order in the text; the declaration decides.
    auto record = std::dynamic_pointer_cast<SetterRecord>(eng::RecordJson::from_text(
        R"({"language": "en", "type": "TestSetterRecord", "expansion": "bormish"})", "test"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->calls, (std::vector<std::string>{"expansion=bormish", "language=en"}));
    EXPECT_EQ(record->language, "") << "the setter's effect stands after a load";
    // Writing takes the getter's value, so the "en" from the text is not restored: what is saved
    // is what the setter made of it.
    EXPECT_EQ(eng::RecordJson::to_json(*record)["language"], "");
}

TEST(RecordJsonTest, AbsentFieldsKeepDefaultsAndCallNoSetter) {
    auto record = std::dynamic_pointer_cast<SetterRecord>(
        eng::RecordJson::from_text(R"({"type": "TestSetterRecord"})", "test"));
    ASSERT_TRUE(record);
    // An absent key causes no setter call at all, not even one with the default value.
    EXPECT_TRUE(record->calls.empty());
}

// One text that must be refused, with the full log line expected for it, including the source name
// cloud/save.
struct BadRecordCase {
    std::string name;
    std::string text;
    std::string message;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadRecordCase& c, std::ostream* os) { *os << c.name; }

class BadRecordTest : public testing::TestWithParam<BadRecordCase> {};

TEST_P(BadRecordTest, IsRejectedWithANamedError) {
    eng::LogCapture log;
    eng::RecordReadOptions options;
    // Two cases need special options and are picked out by name, so renaming them in the list
    // below means renaming them here. The other cases run with the default options.
    if (GetParam().name == "type_outside_the_whitelist") options.allowed_types = {"TestEveryKindRecord"};
    // That case's text has 45 bytes, which the limit of 20 refuses by size although it is a
    // well-formed record.
    if (GetParam().name == "text_over_the_size_cap") options.max_bytes = 20;
    // The result is null even when the error sits deep in a nested record, so a caller never gets
    // a half-filled one.
    EXPECT_EQ(eng::RecordJson::from_text(GetParam().text, "cloud/save", options), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], GetParam().message);
}

// Messages lead to the exact spot: entries[1].progress is the second list item's field, and
// by_id["zandrel"] is a map value by its key. In broken_json, column 14 counted from 1 is the
// closing brace where a value should stand. int_out_of_range uses 3000000000, above the int
// maximum of 2147483647. In the whitelist case the outer type is allowed, so the refusal shows
// that nested records are checked as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecordTest,
    testing::Values(
        BadRecordCase{
            "broken_json", "{\"type\": \"TestProgressRecord\",\n \"progress\": }",
            "cloud/save: not valid JSON: line 2, column 14: syntax error while parsing value - unexpected "
            "'}'; expected '[', '{', or a literal"},
        BadRecordCase{"empty_text", "",
                      "cloud/save: not valid JSON: line 1, column 1: syntax error while parsing "
                      "value - unexpected end of input; expected '[', '{', or a literal"},
        BadRecordCase{"not_an_object", "[1, 2]",
                      "cloud/save: expected a record (a map with a \"type\"), got a list"},
        BadRecordCase{"no_type", R"({"progress": 1})", "cloud/save: a record without a \"type\" text"},
        BadRecordCase{"unknown_type", R"({"type": "Gadget"})", "cloud/save: unknown record type 'Gadget'"},
        BadRecordCase{"unknown_field", R"({"type": "TestProgressRecord", "progres": 1})",
                      "cloud/save: unknown field 'progres' in a TestProgressRecord record"},
        BadRecordCase{"text_for_an_int", R"({"type": "TestProgressRecord", "progress": "four"})",
                      "cloud/save: field progress: expected a whole number, got the text \"four\""},
        BadRecordCase{"real_for_an_int", R"({"type": "TestProgressRecord", "progress": 1.5})",
                      "cloud/save: field progress: expected a whole number, got the number 1.5"},
        BadRecordCase{
            "int_out_of_range", R"({"type": "TestProgressRecord", "progress": 3000000000})",
            "cloud/save: field progress: expected a whole number in range, got the number 3000000000"},
        BadRecordCase{"number_for_a_bool", R"({"type": "TestProgressRecord", "done": 1})",
                      "cloud/save: field done: expected true or false, got the number 1"},
        BadRecordCase{"nested_list_item", R"({"type": "TestEveryKindRecord", "entries": [
                          {"type": "TestProgressRecord"}, {"type": "TestProgressRecord", "progress": null}]})",
                      "cloud/save: field entries[1].progress: expected a whole number, got null"},
        BadRecordCase{
            "nested_map_value", R"({"type": "TestEveryKindRecord", "by_id": {"zandrel": 3}})",
            "cloud/save: field by_id[\"zandrel\"]: expected a record (a map with a \"type\"), got the "
            "number 3"},
        BadRecordCase{"nested_of_the_wrong_type", R"({"type": "TestEveryKindRecord",
                          "single": {"type": "TestSetterRecord"}})",
                      "cloud/save: field single: a TestSetterRecord record where another type was expected"},
        BadRecordCase{
            "short_colour", R"({"type": "TestEveryKindRecord", "colour": "#fff"})",
            "cloud/save: field colour: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got the text "
            "\"#fff\""},
        BadRecordCase{
            "colour_not_hex", R"({"type": "TestEveryKindRecord", "colours": ["#12345G"]})",
            "cloud/save: field colours[0]: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got the text "
            "\"#12345G\""},
        BadRecordCase{"vector_of_three", R"({"type": "TestEveryKindRecord", "size": [1, 2, 3]})",
                      "cloud/save: field size: expected a 2D vector [x, y], got a list"},
        BadRecordCase{"list_for_a_map", R"({"type": "TestEveryKindRecord", "counts": []})",
                      "cloud/save: field counts: expected a map, got a list"},
        BadRecordCase{"type_outside_the_whitelist",
                      R"({"type": "TestEveryKindRecord", "single": {"type": "TestProgressRecord"}})",
                      "cloud/save: field single: record type 'TestProgressRecord' is not allowed here"},
        BadRecordCase{"text_over_the_size_cap", R"({"type": "TestProgressRecord", "progress": 1})",
                      "cloud/save: text of 45 bytes is over the limit of 20"}),
    [](const auto& info) { return info.param.name; });

TEST(RecordJsonTest, CloneIsIndependent) {
    auto original = filled_record();
    auto copy = eng::RecordJson::clone(*original);
    ASSERT_TRUE(copy);
    // Changes a nested record through its pointer. A clone that copied just the pointers would
    // share the entry, and the original would then read 100 as well.
    copy->entries[0]->progress = 100;
    copy->names.push_back("d");
    EXPECT_EQ(original->entries[0]->progress, 5);
    EXPECT_EQ(original->names.size(), 3u);
}

// Each test finds a file on disk with progress 4. The cache is reached through static functions,
// so the paths under the temporary folder are what keeps one test's records apart from another's.
class RecordFileTest : public testing::Test {
  protected:
    test::TempFolder folder;
    std::filesystem::path file = folder / "progress";
    void SetUp() override { folder.write("progress", R"({"type": "TestProgressRecord", "progress": 4})"); }
};

TEST_F(RecordFileTest, CacheYieldsTheHeldRecordAndBypassAlwaysANewOne) {
    auto first = eng::RecordFile::load(file);
    ASSERT_TRUE(first);
    // Compares pointers, not contents: while first is held, a second load must return the very
    // same object.
    EXPECT_EQ(eng::RecordFile::load(file), first);
    // The extra "." gives a different path text for the same file, so the cache has to compare
    // paths in a normalised form.
    EXPECT_EQ(eng::RecordFile::load(folder.path() / "." / "progress"), first) << "same file, other spelling";
    // Reads the file again and gives a separate object, even though a cached one is held.
    auto fresh = eng::RecordFile::load(file, eng::RecordFile::Cache::BYPASS);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(eng::RecordFile::load(file), first) << "a bypassing read does not replace the cached record";
}

TEST_F(RecordFileTest, ARecordNoLongerHeldIsReadAgain) {
    auto first = eng::RecordFile::load(file);
    std::static_pointer_cast<ProgressRecord>(first)->progress = 50;
    // Drops the test's one handle. The cache must not keep the record alive by itself, so the
    // unsaved 50 is lost and the next load reads 4 from disk.
    first.reset();
    auto again = std::dynamic_pointer_cast<ProgressRecord>(eng::RecordFile::load(file));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->progress, 4);
}

TEST_F(RecordFileTest, ASavedRecordIsWhatTheNextCachedReadYields) {
    auto record = std::make_shared<ProgressRecord>();
    record->progress = 9;
    auto other = folder / "fresh";
    // Saving also enters the record in the cache under its new path, without any load before it.
    ASSERT_TRUE(eng::RecordFile::save(record, other));
    record->done = true;  // changed after the save, as the live save record is
    // The cached load gives the live object, including the change made since the save, while the
    // bypassing read below shows the file as it was saved: progress 9 and not done.
    EXPECT_EQ(eng::RecordFile::load(other), record);
    auto from_disk = std::dynamic_pointer_cast<ProgressRecord>(
        eng::RecordFile::load(other, eng::RecordFile::Cache::BYPASS));
    ASSERT_TRUE(from_disk);
    EXPECT_EQ(from_disk->progress, 9);
    EXPECT_FALSE(from_disk->done);
    // Saving also tells the record where it is stored.
    EXPECT_EQ(record->record_path(), other.string());
}

TEST_F(RecordFileTest, MissingOrMalformedFilesNameTheFile) {
    eng::LogCapture log;
    EXPECT_EQ(eng::RecordFile::load(folder / "absent"), nullptr);
    // The capture covers both loads, so each check looks at the newest line. Unlike the malformed
    // texts above, these messages start with the full path.
    EXPECT_EQ(log.lines().back(), (folder / "absent").string() + ": cannot open the record file");
    folder.write("broken", "{\"type\": ");
    EXPECT_EQ(eng::RecordFile::load(folder / "broken"), nullptr);
    EXPECT_TRUE(log.lines().back().starts_with((folder / "broken").string() + ": not valid JSON: line 1"));
}

TEST_F(RecordFileTest, TypedLoadRefusesAnotherType) {
    eng::LogCapture log;
    auto record = eng::RecordFile::load(file);
    // The type check is made on a record already loaded; the second argument just names it in the
    // message. A refusal gives null and leaves the record usable, as the last line shows by asking
    // for the right type.
    EXPECT_EQ(eng::RecordFile::as<SetterRecord>(record, "progress"), nullptr);
    EXPECT_EQ(log.lines().back(), "progress: holds a TestProgressRecord record, expected TestSetterRecord");
    EXPECT_TRUE(eng::RecordFile::as<ProgressRecord>(record, "progress"));
}

}  // namespace
