// Damaged saves, each loaded at start by the real save service: what it says, what it keeps beside the save,
// and what progress survives.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/data/json.h"
#include "engine/data/record_json.h"
#include "game/services/save_data.h"
#include "tests/game/services/frame_harness.h"

namespace {

using game::SaveDataBase;
using Names = std::vector<std::string>;
namespace fs = std::filesystem;

// A save of 7 pieces with a, b and c unlocked in zandrel, as JSON to damage.
eng::Json good_save() {
    SaveDataBase record;
    record.init({"zandrel"});
    auto& zandrel = *record.dictionary_save_data_expansion["zandrel"];
    zandrel.puzzle_pieces = 7;
    zandrel.patchworks_unlocked = {"a", "b", "c"};
    return eng::RecordJson::to_json(record);
}

// Each call starts from a fresh good_save(), so an edit in one case cannot leak into another. The
// edit works on the JSON and not on the record, which lets a case drop a field, add an unknown one
// or give one the wrong type.
std::string edited(const std::function<void(eng::Json&)>& edit) {
    eng::Json save = good_save();
    edit(save);
    return save.dump();
}

// Returns a reference into the caller's document, so what an edit changes here is what edited()
// then dumps.
eng::Json& zandrel(eng::Json& save) { return save["dictionary_save_data_expansion"]["zandrel"]; }

// What must lie beside the save afterwards: ORIGINAL means zandrel_v3.original, for a save that
// was loaded with losses or repairs; REJECTED means zandrel_v3.rejected, for one that could not be
// used at all; NOTHING means neither.
enum class Kept { NOTHING, ORIGINAL, REJECTED };

// One row of the table: how the damage is put in place and what must hold once the service has
// started on it.
struct DamagedSave {
    const char* what;
    // Puts the damaged save in place, given the save file's path.
    std::function<void(const fs::path&)> place;
    // Text that the log must contain; null where no message is asked for.
    const char* logged;
    Kept kept;
    // Expected both in memory after the load and in the file after the later saves.
    int pieces;
    Names unlocked;
};

// The content is captured by value because the returned function runs later, after this call's
// argument is gone. Binary mode keeps the bytes exactly as given.
std::function<void(const fs::path&)> text(std::string content) {
    return [content](const fs::path& file) { std::ofstream(file, std::ios::binary) << content; };
}

TEST(DamagedSaveTest, LoadsWhatCanBeLoadedSaysWhatItSkippedAndKeepsTheOriginal) {
    std::string many_names;
    {
        // The new names are added behind a, b and c, so the list holds 300,003 names. The log must
        // count 300,000 unknown ones, and a, b and c must still be unlocked.
        eng::Json save = good_save();
        auto& names = zandrel(save)["patchworks_unlocked"];
        for (int i = 0; i < 300000; ++i) names.push_back("p" + std::to_string(i));
        many_names = save.dump();
    }
    // Damage to one field costs that field only, while a wrong type or an unreadable file costs
    // the whole save. A rejected save gives 0 pieces with a and b unlocked, as on a first start.
    // Start-up supplies a and b itself: with patchworks_unlocked missing the list falls back to
    // empty, yet a and b are expected.
    const DamagedSave cases[] = {
        {"an intact save", text(good_save().dump()), nullptr, Kept::NOTHING, 7, {"a", "b", "c"}},
        {"no puzzle_pieces",
         text(edited([](auto& s) { zandrel(s).erase("puzzle_pieces"); })),
         "field dictionary_save_data_expansion[\"zandrel\"].puzzle_pieces: missing; taking the default 0",
         Kept::ORIGINAL,
         0,
         {"a", "b", "c"}},
        {"no patchworks_unlocked",
         text(edited([](auto& s) { zandrel(s).erase("patchworks_unlocked"); })),
         "field dictionary_save_data_expansion[\"zandrel\"].patchworks_unlocked: missing; taking the default "
         "[]",
         Kept::ORIGINAL,
         7,
         {"a", "b"}},
        {"no music setting",
         text(edited([](auto& s) { s.erase("music"); })),
         "field music: missing; taking the default true",
         Kept::ORIGINAL,
         7,
         {"a", "b", "c"}},
        {"a field of a newer version",
         text(edited([](auto& s) { s["cloud_revision"] = 12; })),
         "field cloud_revision: unknown to a SaveDataBase record; skipped",
         Kept::ORIGINAL,
         7,
         {"a", "b", "c"}},
        {"an unknown field in an expansion",
         text(edited([](auto& s) {
             zandrel(s)["stars"] = {1, 2};
         })),
         "field dictionary_save_data_expansion[\"zandrel\"].stars: unknown to a SaveDataExpansion record; "
         "skipped",
         Kept::ORIGINAL,
         7,
         {"a", "b", "c"}},
        {"pieces of the wrong type",
         text(edited([](auto& s) { zandrel(s)["puzzle_pieces"] = "seven"; })),
         "Loaded resource is not SaveDataBase type",
         Kept::REJECTED,
         0,
         {"a", "b"}},
        {"300,000 unlock names",
         text(many_names),
         "patchworks_unlocked of 'zandrel' holds 300000 name(s) that its unlock order does not know",
         Kept::ORIGINAL,
         7,
         {"a", "b", "c"}},
        {"names twice",
         text(edited([](auto& s) {
             // Keeping the first of each name turns c, a, c, a into c, a. Start-up then adds the
             // absent b at the end, which gives c, a, b: the saved order is kept, not sorted.
             zandrel(s)["patchworks_unlocked"] = {"c", "a", "c", "a"};
         })),
         "names a patchwork twice; keeping the first",
         Kept::ORIGINAL,
         7,
         {"c", "a", "b"}},
        {"a FIFO",
         [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "is a FIFO, not a regular file",
         Kept::REJECTED,
         0,
         {"a", "b"}},
        {"a link to an endless device",
         [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         "is a character device, not a regular file",
         Kept::REJECTED,
         0,
         {"a", "b"}},
        {"a link to nowhere",
         [](const fs::path& file) { fs::create_symlink(file.string() + ".gone", file); },
         "cannot open the record file",
         Kept::REJECTED,
         0,
         {"a", "b"}},
        {"over the size cap",
         text(std::string(game::SaveData::MAX_SAVE_BYTES, ' ') + good_save().dump()),
         "is over 4194304 bytes; not read",
         Kept::REJECTED,
         0,
         {"a", "b"}},
        {"a current expansion that climbs out",
         text(edited([](auto& s) { s["current_expansion"] = "../../etc/passwd"; })),
         "current_expansion '../../etc/passwd' is none of the game's expansions (zandrel); taking zandrel",
         Kept::ORIGINAL,
         7,
         {"a", "b", "c"}},
        {"a current expansion of 3 MB",
         text(edited([](auto& s) { s["current_expansion"] = std::string(3000000, 'x'); })),
         "current_expansion 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' is none",
         Kept::ORIGINAL,
         7,
         {"a", "b", "c"}},
        {"a language the game does not ship",
         text(edited([](auto& s) { s["language_code"] = "xx"; })),
         "language_code 'xx' is none of the shipped languages (en, fr); following the system's",
         Kept::ORIGINAL,
         7,
         {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new user folder for each case, so a copy kept by one cannot satisfy the checks of the
        // next. It is declared before the frame and so outlives it.
        test::FrameEnvironment env{{"zandrel", "pc"}};
        const fs::path file = env.user / "zandrel_v3";
        c.place(file);
        std::string original;
        // symlink_status does not follow links, so only a plain file is read here. Reading the
        // FIFO would wait for a writer, and reading through the link to /dev/zero would never end.
        if (fs::is_regular_file(fs::symlink_status(file))) original = env.user.read("zandrel_v3");

        // The capture has to exist before the frame, because the save is loaded while the frame is
        // being built.
        eng::LogCapture log;
        test::RunningFrame frame;
        ASSERT_TRUE(frame.save->data);
        EXPECT_EQ(frame.progress().puzzle_pieces, c.pieces);
        EXPECT_EQ(frame.progress().patchworks_unlocked, c.unlocked);
        EXPECT_EQ(frame.save->data->current_expansion(), "zandrel");
        EXPECT_EQ(frame.save->data->language_code(), "");
        if (c.logged) EXPECT_TRUE(log.contains(c.logged)) << (log.lines().empty() ? "" : log.lines().back());
        for (const std::string& line : log.lines()) {
            // The 3 MB current_expansion is the hard case: its message must quote a shortened
            // value ending in dots.
            EXPECT_LT(line.size(), 400u) << "a saved text reaches the log whole";
            // This text would appear if the saved '../../etc/passwd' were joined to a name
            // starting with achievements_.
            EXPECT_EQ(line.find("achievements_.."), std::string::npos)
                << "a saved text reached a content path";
        }

        // The first save keeps the original beside the file; later ones keep no more copies.
        frame.save->save();
        // The second save is what could make a zandrel_v3.original.1, which must not appear.
        frame.save->save();
        EXPECT_EQ(fs::exists(env.user / "zandrel_v3.original"), c.kept == Kept::ORIGINAL);
        EXPECT_FALSE(fs::exists(env.user / "zandrel_v3.original.1"));
        if (c.kept == Kept::ORIGINAL) EXPECT_EQ(env.user.read("zandrel_v3.original"), original);
        // The rejected entry may itself be the link to nowhere. A check that follows links would
        // report it as absent, so the link itself is examined.
        EXPECT_EQ(fs::exists(fs::symlink_status(env.user / "zandrel_v3.rejected")), c.kept == Kept::REJECTED);
        // What is on disk now is the save in use, as a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        // Read with the save service's own options, so the file is judged by the same limits as a
        // real load.
        auto on_disk = std::dynamic_pointer_cast<SaveDataBase>(eng::RecordJson::from_text(
            env.user.read("zandrel_v3"), "disk", game::SaveData::save_read_options()));
        ASSERT_TRUE(on_disk);
        EXPECT_EQ(on_disk->dictionary_save_data_expansion["zandrel"]->puzzle_pieces, c.pieces);
    }
}

}  // namespace
