/*
 * Follows translations from CSV text to the string shown for a key. The CSV tests cover splitting
 * text into rows, the lines named in errors and the round trip through the writer; the locale
 * tests cover bringing codes into one form and choosing the nearest available file. The last group
 * puts both together: a fixture writes files for several locales into a temporary folder, and a
 * Translations object loads that folder, picks a locale and answers lookups. The system locale is
 * overridden for the whole process, so teardown has to lift the override.
 */
#include "engine/data/translations.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/log.h"
#include "engine/data/csv_reader.h"
#include "engine/data/csv_writer.h"
#include "engine/data/locale_code.h"
#include "tests/support/temp_folder.h"

namespace {

// The name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation. The rows are the fields expected after unquoting.
struct CsvCase {
    std::string name;
    std::string text;
    std::vector<std::vector<std::string>> rows;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

class CsvReadTest : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvReadTest, ReadsRows) {
    std::vector<eng::CsvReader::Row> rows;
    std::string error;
    ASSERT_TRUE(eng::CsvReader::parse(GetParam().text, rows, error)) << error;
    // Reduces each row to its fields, so that the result can be compared with the expected lists
    // in one step.
    std::vector<std::vector<std::string>> fields;
    for (const auto& row : rows) fields.push_back(row.fields);
    EXPECT_EQ(fields, GetParam().rows);
}

// The cases fix the reader's edge rules. A last line needs no line break, and blank lines give no
// row, yet a lone comma gives a row of two empty fields. Inside quotes a doubled quote stands for
// one, so "Hello, ""world""" reads as Hello, "world", and a line break there belongs to the field.
// A byte order mark is dropped and does not become part of the first key.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReadTest,
    testing::Values(
        CsvCase{"plain", "PLAY,Spielen\nQUIT,Beenden", {{"PLAY", "Spielen"}, {"QUIT", "Beenden"}}},
        CsvCase{"crlf_and_blank_lines", "\r\nA,1\r\n\r\nB,2\r\n", {{"A", "1"}, {"B", "2"}}},
        CsvCase{"quoted_comma_and_quote", "A,\"Hello, \"\"world\"\"\"\n", {{"A", "Hello, \"world\""}}},
        CsvCase{"line_break_inside_quotes", "A,\"one\ntwo\"\nB,x\n", {{"A", "one\ntwo"}, {"B", "x"}}},
        CsvCase{"empty_fields", "A,\n,\n", {{"A", ""}, {"", ""}}},
        CsvCase{"byte_order_mark", "\xEF\xBB\xBFkey,text\n", {{"key", "text"}}},
        CsvCase{"apostrophe_and_utf8", "KING'S CROWN,Königskrone\n", {{"KING'S CROWN", "Königskrone"}}}),
    [](const auto& info) { return info.param.name; });

TEST(CsvTest, MalformedTextNamesTheLine) {
    struct Case {
        std::string text;
        std::string error;
        // Rows completed before the fault stay in the output although parse returns false.
        std::size_t rows_kept;
    };
    for (const Case& c :
         {Case{"A,1\nB,\"open\n", "line 3: expected '\"' closing the quoted field begun on line 2", 1},
          Case{"A,\"x\"y\n", "line 1: expected ',' or the end of the line after a quoted field", 0},
          Case{"A,1\nB,say \"hi\"\n", "line 2: expected a field with a '\"' to be quoted whole", 1}}) {
        std::vector<eng::CsvReader::Row> rows;
        std::string error;
        EXPECT_FALSE(eng::CsvReader::parse(c.text, rows, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(rows.size(), c.rows_kept);
    }
}

TEST(CsvTest, WrittenRowsReadBackUnchanged) {
    // A comma, a quote and a line break each force quoting, and the empty last field must not be
    // lost at the end of the row.
    std::vector<std::string> fields = {"plain", "with, comma", "with \"quotes\"", "two\nlines", ""};
    std::vector<eng::CsvReader::Row> rows;
    std::string error;
    // Each written row ends in its own line break, so two of them can simply be joined into one
    // text.
    ASSERT_TRUE(eng::CsvReader::parse(eng::CsvWriter::row(fields) + eng::CsvWriter::row({"x"}), rows, error));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].fields, fields);
    // Fields without special characters are written bare.
    EXPECT_EQ(eng::CsvWriter::row({"a", "b"}), "a,b\n");
}

TEST(LocaleCodeTest, Normalizes) {
    // Dashes become underscores, and the case of language, script and region is corrected.
    // Anything from a dot or an at sign on is cut off, and this has to come before the test for
    // "C", since "C.UTF-8" also gives "en". "C", "POSIX" and an empty code count as English.
    std::vector<std::pair<std::string, std::string>> cases = {{"pt_BR", "pt_BR"},
                                                              {"pt-br", "pt_BR"},
                                                              {"de_DE.UTF-8", "de_DE"},
                                                              {"fr_FR@euro", "fr_FR"},
                                                              {"zh_hans_cn", "zh_Hans_CN"},
                                                              {"C", "en"},
                                                              {"POSIX", "en"},
                                                              {"", "en"},
                                                              {"C.UTF-8", "en"},
                                                              {"EN", "en"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(eng::LocaleCode::normalize(in), out) << in;
    EXPECT_EQ(eng::LocaleCode::language("pt_BR"), "pt");
}

TEST(LocaleCodeTest, ResolvesToTheNearestFile) {
    const std::vector<std::string> files = {"ar", "de", "en", "pt_BR", "zh_CN", "zh_TW"};
    // An exact match wins, then a file of the same language, then English. "pt_PT" has neither its
    // own file nor a plain "pt", so it takes "pt_BR"; "zh_HK" could take either Chinese file and
    // gets the first in the list.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"de", "de"},    {"de_AT", "de"},    {"pt_PT", "pt_BR"}, {"pt", "pt_BR"},
        {"en_US", "en"}, {"ja_JP", "en"},    {"C", "en"},        {"POSIX", "en"},
        {"", "en"},      {"zh_HK", "zh_CN"}, {"zh_TW", "zh_TW"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(eng::LocaleCode::resolve(in, files), out) << in;
    EXPECT_EQ(eng::LocaleCode::resolve("ja", {"de"}), "") << "no English file: nothing to fall back on";
}

TEST(LocaleCodeTest, RightToLeftByLanguage) {
    // The language part decides, with or without a region: "ar" and "ar_EG" give the same answer.
    for (const char* code : {"ar", "ar_EG", "he_IL", "fa", "ur_PK", "yi"})
        EXPECT_TRUE(eng::LocaleCode::is_rtl(code)) << code;
    for (const char* code : {"en", "de", "ja", "zh_CN", "tr"})
        EXPECT_FALSE(eng::LocaleCode::is_rtl(code)) << code;
}

class TranslationsTest : public testing::Test {
  protected:
    test::TempFolder content;
    eng::Translations translations;
    // A locale's texts may be spread over several subfolders, as English is here. Some files start
    // with a "key,text" header and others go straight to the data, so both forms are read in the
    // tests. The README stands for a file that must not count as a locale.
    void SetUp() override {
        content.write("translations/ui/en.csv", "key,text\nPLAY,Play\nQUIT,\"Quit, now\"\n");
        content.write("translations/objects/en.csv", "OWL,Owl\nKING'S CROWN,King's crown\nEMPTY,\n");
        content.write("translations/ui/de.csv", "key,text\nPLAY,Spielen\n");
        content.write("translations/ui/pt_BR.csv", "PLAY,Jogar\n");
        content.write("translations/ui/ar.csv", "PLAY,العب\n");
        content.write("translations/README.txt", "not a translation");
        // Fixes the starting language, so that the results do not depend on the machine running
        // the tests. The encoding suffix has to be stripped on the way.
        eng::LocaleCode::set_system_override("de_AT.UTF-8");
    }
    void TearDown() override { eng::LocaleCode::set_system_override(std::nullopt); }
};

TEST_F(TranslationsTest, StartsInTheSystemsLanguage) {
    translations.load(content.path());
    // Sorted and without duplicates: English appears once although two files provide it.
    EXPECT_EQ(translations.available_locales(), (std::vector<std::string>{"ar", "de", "en", "pt_BR"}));
    // The locale asked for and the one whose files are used are kept apart: "de_AT" stays as the
    // setting while "de" supplies the texts.
    EXPECT_EQ(translations.locale(), "de_AT");
    EXPECT_EQ(translations.resolved_locale(), "de");
    EXPECT_EQ(translations.translate("PLAY"), "Spielen");
    EXPECT_EQ(eng::Translations::system_language(), "de");
}

TEST_F(TranslationsTest, ReadsEveryFileOfTheLocale) {
    translations.load(content.path());
    // Resolves to "en", whose texts come from both the ui and the objects folder.
    translations.set_locale("en_GB");
    EXPECT_EQ(translations.translate("PLAY"), "Play");
    EXPECT_EQ(translations.translate("QUIT"), "Quit, now");
    EXPECT_EQ(translations.translate("KING'S CROWN"), "King's crown");
    // An empty text and a missing key are different things, and this call tells them apart: a
    // missing key would translate to itself.
    EXPECT_TRUE(translations.has_translation("EMPTY"));
    EXPECT_EQ(translations.translate("EMPTY"), "") << "an empty translation is not the key";
    EXPECT_FALSE(translations.has_translation("key")) << "the header row is not a key";
}

TEST_F(TranslationsTest, AMissingKeyTranslatesToItself) {
    translations.load(content.path());
    translations.set_locale("de");
    // The English files do hold OWL, but the fallback to English is made for a locale as a whole
    // and not key by key.
    EXPECT_FALSE(translations.has_translation("OWL")) << "no fallback to English for single keys";
    EXPECT_EQ(translations.translate("OWL"), "OWL");
}

TEST_F(TranslationsTest, LocaleFallsBackByLanguageThenToEnglish) {
    translations.load(content.path());
    std::vector<std::pair<std::string, std::string>> cases = {
        {"pt_PT", "Jogar"}, {"ja", "Play"}, {"C", "Play"}, {"", "Play"}, {"ar_SA", "العب"}};
    for (const auto& [locale, play] : cases) {
        // The same object is switched again and again, so each change has to replace the texts of
        // the locale before it.
        translations.set_locale(locale);
        EXPECT_EQ(translations.translate("PLAY"), play) << locale;
    }
    translations.set_locale("ar_SA");
    EXPECT_TRUE(translations.is_rtl());
    translations.set_locale("de");
    EXPECT_FALSE(translations.is_rtl());
}

TEST_F(TranslationsTest, LocaleChangeIsSignalled) {
    translations.load(content.path());
    std::vector<std::string> seen;
    // Connected after load, so the list holds only the changes made by the calls below. The
    // handler receives the locale asked for, not the one it resolves to.
    translations.locale_changed.connect([&](const std::string& locale) { seen.push_back(locale); });
    translations.set_locale("pt_PT");
    // Setting the locale already in use signals again, so listeners must cope with a signal that
    // changes nothing.
    translations.set_locale("pt_PT");
    EXPECT_EQ(seen, (std::vector<std::string>{"pt_PT", "pt_PT"}));
    EXPECT_EQ(translations.locale(), "pt_PT");
    EXPECT_EQ(translations.resolved_locale(), "pt_BR");
}

TEST_F(TranslationsTest, BadRowsAreNamedAndTheRestKept) {
    content.write("translations/ui/fr.csv", "PLAY,Jouer\nQUIT,Quitter,extra\nBACK,Retour\n");
    content.write("translations/objects/fr.csv", "PLAY,Encore\nOWL,\"Hibou\n");
    translations.load(content.path());
    // Capturing starts after load, which ran with German selected; the messages about the French
    // files are therefore logged by set_locale.
    eng::LogCapture log;
    translations.set_locale("fr");
    // The objects folder sorts before ui, so "Encore" is read first and the later "Jouer" is
    // reported and dropped.
    EXPECT_EQ(translations.translate("PLAY"), "Encore") << "the first file in path order keeps a doubled key";
    EXPECT_EQ(translations.translate("BACK"), "Retour");
    // The row with three fields is skipped as a whole, which leaves the key without a text, so it
    // stands for itself.
    EXPECT_EQ(translations.translate("QUIT"), "QUIT");
    // The order is part of the check: files in path order, and within a file by line.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "translations/objects/fr.csv: line 3: expected '\"' closing the quoted field begun on "
                  "line 2",
                  "translations/ui/fr.csv:1: key PLAY is already given in translations/objects/fr.csv",
                  "translations/ui/fr.csv:2: expected two fields, key and text, found 3"}));
}

TEST_F(TranslationsTest, NoFilesMeansKeysStandForThemselves) {
    // A second folder is needed because SetUp has already filled the fixture's own.
    test::TempFolder empty;
    eng::LogCapture log;
    translations.load(empty.path());
    EXPECT_EQ(translations.translate("PLAY"), "PLAY");
    EXPECT_TRUE(log.contains("no translation files"));
}

}  // namespace
