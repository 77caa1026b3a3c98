/*
 * Checks which unlock order and expansion set records the validator accepts, and the wording of
 * the faults it reports for the rest. The fixture writes object tables and both records into a
 * temporary folder, makes that folder the engine's content root, loads the records through their
 * resource classes and hands them to the validator together with a rule for translated names. The
 * fault tests that use records start from one order that passes and change a few values, so a
 * fault can be traced to its cause. The last two tests leave the validator out and check how the
 * records themselves are read.
 */
#include "game/resources/patchwork_unlock_order_validator.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/platform/content_root.h"
#include "tests/support/temp_folder.h"

namespace {

using game::PatchworkUnlockOrderValidator;

// Three small patchworks: "a" has one untranslated single of four, so three can be asked; boxes reach
// x -100..90 and y -40..50.
class UnlockOrderValidatorTest : public ::testing::Test {
  protected:
    // All three names get the same table. No table is written for "final", although the good order
    // lists it and still has to pass.
    void SetUp() override {
        for (const char* name : {"a", "b", "c"}) {
            folder.write(
                std::string("assets/patchworks/testexp/") + name + "_data",
                "table 1\n"
                "SINGLES: list = [\"CAT\", \"DOG\", \"OWL\", \"UNNAMED\"]\n"
                "MULTIPLES: list = [\"BEE\"]\n"
                "SPRITE_SCALE_FACTOR: real = 1.0\n"
                "OBJECTS: list = [\n"
                "{\"n\": \"BEE\", \"bb\": [{\"x\": -100, \"y\": -40}, {\"x\": -60, \"y\": 0}], \"s\": "
                "\"g1\"},\n"
                "{\"n\": \"BEE\", \"bb\": [{\"x\": 0, \"y\": 0}, {\"x\": 40, \"y\": 50}], \"s\": \"g2\"},\n"
                "{\"n\": \"CAT\", \"bb\": [{\"x\": 10, \"y\": 10}, {\"x\": 90, \"y\": 30}], \"s\": \"g3\"},\n"
                "{\"n\": \"DOG\", \"bb\": [{\"x\": 10, \"y\": 10}, {\"x\": 20, \"y\": 30}], \"s\": \"g4\"},\n"
                "{\"n\": \"OWL\", \"bb\": [{\"x\": 10, \"y\": 10}, {\"x\": 20, \"y\": 30}], \"s\": \"g5\"},\n"
                "{\"n\": \"UNNAMED\", \"bb\": [{\"x\": 1, \"y\": 1}, {\"x\": 2, \"y\": 3}], \"s\": \"g6\"},\n"
                "]\n");
        }
        // The content root is shared by the whole process, so TearDown has to put the old one
        // back; otherwise later tests in this program would go on reading from this fixture's
        // folder.
        eng::set_content_root(folder.path());
    }
    void TearDown() override { eng::set_content_root(previous_root); }

    // The size is the smallest that covers the boxes when centred on the origin: x reaches 100 to
    // the left, so 2 * 100 = 200, and y reaches 50, so 2 * 50 = 100. The plain extent from -100 to
    // 90 is 190, which would be too narrow.
    static eng::Json entry(const std::string& name, int pieces, int to_find) {
        return {{"type", "PatchworkUnlockInfoResource"},
                {"patchwork_name", name},
                {"puzzle_pieces", pieces},
                {"to_find", to_find},
                {"maximum_multiples", 0},
                {"size", {200, 100}},
                {"colors", {"#FFEEDD"}}};
    }
    // Several values sit right on their limits, so a small change breaks them: two free entries
    // are the least allowed, 4 is the lowest cost accepted, and to_find 3 asks for all the
    // translated singles of a table.
    static eng::Json good_order() {
        return {{"type", "PatchworkUnlockOrderResource"},
                {"patchwork_unlock_order",
                 {entry("a", 0, 3), entry("b", 0, 3), entry("c", 4, 3), entry("final", 9, 3)}}};
    }

    // Writes the records, reads them through the resource classes and validates them.
    std::vector<std::string> faults_of(const eng::Json& order, const std::string& set_id = "testexp") {
        // set_id goes into the id field alone. The file names stay the same, so the set still
        // loads when its id is wrong.
        folder.write("data/testexp/patchwork_unlock_order_testexp", order.dump());
        folder.write("data/testexp/expansion_set_testexp",
                     eng::Json{{"type", "ExpansionSetResource"}, {"id", set_id}}.dump());
        auto order_record = game::PatchworkUnlockOrderResource::load("testexp");
        auto set_record = game::ExpansionSetResource::load("testexp");
        // Capturing starts after the loads, so the counts below see just what is logged from
        // validate() onwards.
        eng::LogCapture log;
        PatchworkUnlockOrderValidator validator;
        bool ok = validator.validate("testexp", order_record.get(), set_record.get(), translated);
        // The return value and the fault list must agree, whatever the records hold.
        EXPECT_EQ(ok, validator.faults().empty());
        for (const auto& fault : validator.faults())
            EXPECT_EQ(log.count(fault), 1) << "logged once: " << fault;
        return validator.faults();
    }

    test::TempFolder folder;
    // Member initialisers run before SetUp, so this holds the root from before the swap.
    std::filesystem::path previous_root = eng::content_root();
    // Kept as a member so that a test can put another rule in its place before it calls faults_of.
    std::function<bool(const std::string&)> translated = [](const std::string& name) {
        static const std::set<std::string> names = {"CAT", "DOG", "OWL", "BEE"};
        return names.count(name) > 0;
    };
};

TEST_F(UnlockOrderValidatorTest, AcceptsRecordsThatMeetEveryCondition) {
    EXPECT_EQ(faults_of(good_order()), std::vector<std::string>{});
}

// breaks gets the array of entries, not the whole record, and may change, swap or remove entries.
// fault is the start of the expected text without the record path; its part up to the first ": "
// names the field.
struct BrokenCase {
    const char* what;
    std::function<void(eng::Json& entries)> breaks;
    const char* fault;
};

TEST_F(UnlockOrderValidatorTest, NamesTheFieldAtFault) {
    const std::string P = "data/testexp/patchwork_unlock_order_testexp: ";
    // A cost must be a square and lie from 4 to 99, so 1 and 100 fail although they are squares.
    // Giving "b" a cost of 4 is valid in itself, which leaves the number of free entries as the
    // thing at fault.
    const std::vector<BrokenCase> cases = {
        {"cost not square", [](eng::Json& e) { e[2]["puzzle_pieces"] = 8; },
         "patchwork_unlock_order[2] (\"c\").puzzle_pieces: 8 is not a square number from 4 to 99"},
        {"cost of one piece", [](eng::Json& e) { e[2]["puzzle_pieces"] = 1; },
         "patchwork_unlock_order[2] (\"c\").puzzle_pieces: 1 is not a square number"},
        {"cost above what a player holds", [](eng::Json& e) { e[2]["puzzle_pieces"] = 100; },
         "patchwork_unlock_order[2] (\"c\").puzzle_pieces: 100 is not a square number"},
        {"final not last", [](eng::Json& e) { std::swap(e[2], e[3]); },
         "patchwork_unlock_order[2] (\"final\").patchwork_name: \"final\" must be the last entry"},
        {"final free", [](eng::Json& e) { e[3]["puzzle_pieces"] = 0; },
         "patchwork_unlock_order[3] (\"final\").puzzle_pieces: 0; the final puzzle needs a piece count"},
        {"no final", [](eng::Json& e) { e.erase(3); }, "patchwork_unlock_order: no \"final\" entry"},
        {"one free entry", [](eng::Json& e) { e[1]["puzzle_pieces"] = 4; },
         "patchwork_unlock_order: 1 entries besides \"final\" cost no pieces, at least 2 needed"},
        {"name twice", [](eng::Json& e) { e[2]["patchwork_name"] = "a"; },
         "patchwork_unlock_order[2] (\"a\").patchwork_name: \"a\" stands twice, first at [0]"},
        {"name without tables", [](eng::Json& e) { e[2]["patchwork_name"] = "zz"; },
         "patchwork_unlock_order[2] (\"zz\").patchwork_name: no readable object table at "
         "assets/patchworks/testexp/zz_data"},
        {"name not lower case", [](eng::Json& e) { e[2]["patchwork_name"] = "Goat"; },
         "patchwork_unlock_order[2] (\"Goat\").patchwork_name: \"Goat\" is not a lower-case patchwork name"},
        {"to_find beyond the translated singles", [](eng::Json& e) { e[2]["to_find"] = 4; },
         "patchwork_unlock_order[2] (\"c\").to_find: 4 is more than the 3 translated singles of \"a\""},
        {"to_find of none", [](eng::Json& e) { e[3]["to_find"] = 0; },
         "patchwork_unlock_order[3] (\"final\").to_find: 0; a regular play asks at least one object"},
        {"size short on x",
         [](eng::Json& e) {
             // One short of the 200 needed in width, while the height is still exact.
             e[1]["size"] = {199, 100};
         },
         "patchwork_unlock_order[1] (\"b\").size: [199, 100] does not cover the boxes, which reach x "
         "-100..90 and "
         "y -40..50 (at least [200, 100])"},
        {"size short on y",
         [](eng::Json& e) {
             // Ample width does not make up for a height one short of 100.
             e[0]["size"] = {500, 99};
         },
         "patchwork_unlock_order[0] (\"a\").size: [500, 99] does not cover the boxes"},
        {"no colours", [](eng::Json& e) { e[0]["colors"] = eng::Json::array(); },
         "patchwork_unlock_order[0] (\"a\").colors: empty; a play needs a background colour"},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that the breaks do not pile up.
        eng::Json order = good_order();
        c.breaks(order["patchwork_unlock_order"]);
        auto faults = faults_of(order);
        // One fault, or one for each table it concerns.
        ASSERT_FALSE(faults.empty()) << c.what;
        // rfind with position 0 can match at the start only, so this is a prefix test, and the
        // fault may go on after the text given in the case.
        EXPECT_EQ(faults[0].rfind(P + c.fault, 0), 0u) << c.what << ": " << faults[0];
        // The cut is made in c.fault alone, because P holds a ": " of its own. For to_find 4 the
        // field ends in patchwork_unlock_order[2] ("c").to_find, and a further fault about another
        // table must begin with it too.
        const std::string field = P + std::string(c.fault).substr(0, std::string(c.fault).find(": "));
        for (const auto& fault : faults) EXPECT_EQ(fault.rfind(field, 0), 0u) << c.what << ": " << fault;
    }
}

TEST_F(UnlockOrderValidatorTest, ToFindCountsOnlyWhatCanBePlayedWhileTheEntryIsNext) {
    // "c" is locked while it is next, so its own table does not limit it; after the final entry all count.
    translated = [](const std::string& name) { return name != "UNNAMED" && name != "OWL"; };
    eng::Json order = good_order();
    // With this rule a table has two translated singles, CAT and DOG. The 3 that the good order
    // asks for would be too many in other entries as well, so all drop to 2 and "c" alone goes
    // above it.
    for (auto& e : order["patchwork_unlock_order"]) e["to_find"] = 2;
    order["patchwork_unlock_order"][2]["to_find"] = 3;
    auto faults = faults_of(order);
    // A third fault would mean that "c" was measured against its own table. Stopping here also
    // keeps faults[1] from being read when there are fewer than two.
    ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("[2] (\"c\").to_find: 3 is more than the 2 translated singles of \"a\""),
              std::string::npos);
    EXPECT_NE(faults[1].find("[2] (\"c\").to_find: 3 is more than the 2 translated singles of \"b\""),
              std::string::npos);
}

TEST_F(UnlockOrderValidatorTest, ExpansionSetMustNameItsExpansion) {
    // The order is the good one, so the single fault has to come from the set.
    auto faults = faults_of(good_order(), "other");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0],
              "data/testexp/expansion_set_testexp: id: \"other\" is not the expansion id \"testexp\"");
}

TEST_F(UnlockOrderValidatorTest, MissingRecordsAreFaults) {
    eng::LogCapture log;
    PatchworkUnlockOrderValidator validator;
    // Null for both records must give two faults and no crash, with the expansion set reported
    // before the order.
    EXPECT_FALSE(validator.validate("testexp", nullptr, nullptr, translated));
    EXPECT_EQ(
        validator.faults(),
        (std::vector<std::string>{
            "data/testexp/expansion_set_testexp: missing: every carried expansion needs its expansion set",
            "data/testexp/patchwork_unlock_order_testexp: missing: every carried expansion needs its unlock "
            "order"}));
}

TEST_F(UnlockOrderValidatorTest, RecordsReadEveryField) {
    folder.write("data/testexp/patchwork_unlock_order_testexp", good_order().dump());
    folder.write("data/testexp/expansion_set_testexp",
                 R"({"type": "ExpansionSetResource", "id": "testexp", "background_scene_name": "x",
                     "color_title_background": "#11223380"})");
    auto order = game::PatchworkUnlockOrderResource::load("testexp");
    auto set = game::ExpansionSetResource::load("testexp");
    // The checks below read through both pointers, so a failed load has to end the test here.
    ASSERT_TRUE(order && set);
    ASSERT_EQ(order->patchwork_unlock_order.size(), 4u);
    auto c = order->find("c");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->puzzle_pieces, 4);
    EXPECT_EQ(c->to_find, 3);
    EXPECT_EQ(c->size, eng::Vec2(200, 100));
    // Six hex digits give an opaque colour, so #FFEEDD becomes FFEEDDFF. With eight digits, as in
    // #11223380, the last two are the alpha.
    EXPECT_EQ(c->colors, std::vector<eng::Color>{eng::Color::hex(0xFFEEDDFF)});
    EXPECT_TRUE(order->find("final")->is_final());
    // An unknown name gives null, so a caller has to check the result before using it.
    EXPECT_EQ(order->find("nothing"), nullptr);
    EXPECT_EQ(set->color_title_background, eng::Color::hex(0x11223380));
}

TEST_F(UnlockOrderValidatorTest, ExpansionSetDefaultsToWhite) {
    folder.write("data/testexp/expansion_set_testexp",
                 R"({"type": "ExpansionSetResource", "id": "testexp"})");
    // Fields left out of the text do not make the load fail; they keep their defaults.
    auto set = game::ExpansionSetResource::load("testexp");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->color_title_background, eng::Color(1, 1, 1, 1));
    EXPECT_EQ(set->background_scene_name, "");
}

}  // namespace
