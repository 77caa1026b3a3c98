// contentgen: builds the expansion's patchworks, their pictures and the object-name translations from the
// pinned content sources. The same seed and inputs give the same files.
#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/log.h"
#include "engine/data/atomic_file.h"
#include "engine/data/csv_writer.h"
#include "tools/contentgen/content_sources.h"
#include "tools/contentgen/logo_builder.h"
#include "tools/contentgen/name_planner.h"
#include "tools/contentgen/patchwork_builder.h"
#include "tools/contentgen/patchwork_target.h"
#include "tools/contentgen/piece_art_builder.h"
#include "tools/contentgen/title_collage_builder.h"
#include "tools/contentgen/ui_icons.h"

namespace fs = std::filesystem;
using namespace contentgen;

namespace {

// Names the output folder of the patchworks and is passed to the title collage builder.
constexpr const char* EXPANSION = "zandrel";

bool parse_colour(const nlohmann::json& value, std::uint32_t& out) {
    if (!value.is_string()) return false;
    std::string text = value.get<std::string>();
    // Six or eight hex digits after the "#", so the value fits 32 bits exactly.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    std::uint32_t rgba = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0) return false;
        rgba = rgba * 16 + d;
    }
    // The result is 0xRRGGBBAA; without alpha digits it is made opaque, so "#3C9AD6" gives
    // 0x3C9AD6FF. `out` changes only on success.
    out = text.size() == 7 ? (rgba << 8) | 0xFF : rgba;
    return true;
}

// What the pictures need of the unlock order: size, puzzle or not, and the first background colour.
std::optional<std::map<std::string, PatchworkEntry>> read_unlock_order(const fs::path& file) {
    std::ifstream in(file);
    // A file that cannot be opened gives a null document, and bad syntax a discarded one; both end
    // in the same message below.
    nlohmann::json doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!in || doc.is_discarded() || !doc.contains("patchwork_unlock_order") ||
        !doc["patchwork_unlock_order"].is_array()) {
        eng::logf("contentgen: {} is no unlock order with a \"patchwork_unlock_order\" list", file.string());
        return std::nullopt;
    }
    std::map<std::string, PatchworkEntry> entries;
    for (const auto& item : doc["patchwork_unlock_order"]) {
        std::string name = item.value("patchwork_name", "");
        PatchworkEntry entry;
        entry.costs_pieces = item.value("puzzle_pieces", 0) > 0;
        // The conditional makes a temporary, which the const reference keeps alive until the end
        // of this round. `contains` comes first because looking up a missing key in a const object
        // is not allowed.
        const auto& size = item.contains("size") ? item["size"] : nlohmann::json();
        // An entry without a usable size is not refused here; `main` insists on sizes only for the
        // ids it builds.
        if (size.is_array() && size.size() == 2 && size[0].is_number() && size[1].is_number()) {
            entry.size_x = size[0].get<double>();
            entry.size_y = size[1].get<double>();
        }
        // Missing or empty colours leave the entry's default background, while a malformed first
        // colour fails the whole read.
        if (item.contains("colors") && item["colors"].is_array() && !item["colors"].empty() &&
            !parse_colour(item["colors"][0], entry.background)) {
            eng::logf("contentgen: {}: entry \"{}\": colors[0] is not \"#RRGGBB\" or \"#RRGGBBAA\"",
                      file.string(), name);
            return std::nullopt;
        }
        // When a name occurs twice, the later entry wins.
        entries[name] = entry;
    }
    return entries;
}

// The versions come from the loaded packages, so the credits follow an update of the sources
// without an edit here.
bool write_credits(const fs::path& file, const ContentSources& sources) {
    std::ofstream out(file, std::ios::binary);
    out << "Pictures of the patchworks: Twemoji " << sources.twemoji_version()
        << ", copyright Twitter, Inc and other contributors, licensed under CC-BY 4.0\n"
           "(https://creativecommons.org/licenses/by/4.0/). The pictures are drawn at other sizes and "
           "turned.\n"
           "The clownfish, domino, platypus, triceratops and vulture pictures are our own, drawn in that "
           "style.\n"
           "\n"
           "Object names and their translations: Unicode CLDR annotations "
        << sources.cldr_version()
        << ", copyright Unicode, Inc., used under the Unicode License v3\n"
           "(https://www.unicode.org/license.txt).\n"
           "\n"
           "Fonts: Noto Sans, Noto Sans Arabic and Noto Sans CJK, copyright Google LLC and the Noto Project "
           "Authors,\n"
           "licensed under the SIL Open Font License 1.1 (https://openfontlicense.org).\n";
    // Also catches a failed open, since writing to a failed stream does nothing and leaves it
    // failed.
    if (!out) {
        eng::logf("contentgen: cannot write {}", file.string());
        return false;
    }
    return true;
}

}  // namespace

// Runs in stages: read and plan, clear old output, build the patchworks in parallel, then write
// what depends on them. Any failed stage ends the run with 1, and the stamp is written only after
// all of them.
int main(int argc, char** argv) {
    CLI::App app{"Builds the patchworks of the expansion from the content sources"};
    fs::path node_modules, art, objects, unlock_order, out, stamp;
    std::uint64_t seed = 5;
    // `hardware_concurrency` may return 0 when the count is unknown, hence the minimum of one.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    app.add_option("--sources", node_modules, "folder holding @twemoji/svg and cldr-annotations-full")
        ->required();
    app.add_option("--art", art, "folder of our own SVG pictures")->required();
    app.add_option("--objects", objects, "the picture list")->required();
    app.add_option("--unlock-order", unlock_order, "the expansion's unlock order record")->required();
    app.add_option("--out", out, "the content root")->required();
    app.add_option("--seed", seed, "seed of every random choice");
    app.add_option("--jobs", jobs, "patchworks built at once");
    app.add_option("--stamp", stamp, "file touched when everything was written");
    // Returns from `main` by itself on a bad command line and after printing the help.
    CLI11_PARSE(app, argc, argv);

    auto start = std::chrono::steady_clock::now();
    // Sources, unlock order and name plan are all loaded before the old folders are removed, so a
    // fault in any of them leaves the previous output in place.
    auto sources = ContentSources::load(node_modules, art, objects);
    if (!sources) return 1;
    auto entries = read_unlock_order(unlock_order);
    if (!entries) return 1;
    const auto& targets = PatchworkTarget::zandrel();
    auto plans = NamePlanner::plan(targets, *sources, seed);
    if (!plans) return 1;

    // Old sprites would linger under ids that no table names any more.
    const fs::path expansion_dir = out / "assets" / "patchworks" / EXPANSION;
    const fs::path translations_dir = out / "translations" / "objects";
    std::error_code ec;
    // On a first run these folders do not exist yet, which `remove_all` does not treat as an
    // error.
    fs::remove_all(expansion_dir, ec);
    fs::remove_all(translations_dir, ec);
    fs::create_directories(expansion_dir, ec);
    fs::create_directories(translations_dir, ec);

    // Has to pass before the threads start: they call `entries->at`, and an exception that escapes
    // a thread ends the whole program.
    for (const auto& target : targets) {
        auto it = entries->find(target.id);
        if (it == entries->end() || it->second.size_x <= 0 || it->second.size_y <= 0) {
            eng::logf("contentgen: {} has no entry \"{}\" with a size", unlock_order.string(), target.id);
            return 1;
        }
    }

    // Sized in advance so that each thread writes only to the slots of the indexes it drew. The
    // vector never grows meanwhile, so no lock is needed.
    std::vector<PatchworkReport> reports(targets.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::min<std::size_t>(jobs, targets.size()); ++t) {
        threads.emplace_back([&] {
            // The atomic increment hands each index to exactly one thread, and a thread that
            // finishes early simply draws the next. The counter may run past the end by one for
            // each thread.
            for (std::size_t p; (p = next++) < targets.size();) {
                // The seed depends on the patchwork's index and not on the thread, so the number
                // of jobs does not alter the random choices. With seed 5, index 2 gets 5000017.
                PatchworkBuilder builder(targets[p], (*plans)[p], entries->at(targets[p].id), expansion_dir,
                                         seed * 1000003u + p);
                // A failure only raises the flag, so the other patchworks are still built before
                // the run gives up.
                if (!builder.build(reports[p])) failed = true;
            }
        });
    }
    // Joining comes before `failed` and `reports` are read; it also keeps the locals that the
    // threads use by reference alive long enough.
    for (auto& thread : threads) thread.join();
    if (failed) return 1;

    for (const auto& [locale, folder] : ContentSources::locales()) {
        // Namesakes are translated by hand, in content/translations.
        std::string csv = eng::CsvWriter::row({"key", "text"});
        // Rows follow the order of the picture list, which keeps the tables the same from run to
        // run. The object's name is the key in every locale.
        for (const auto& object : sources->objects()) {
            if (object.namesake_of.empty())
                csv += eng::CsvWriter::row({object.name, object.translations.at(locale)});
        }
        if (!eng::AtomicFile::write(translations_dir / (locale + ".csv"), csv)) return 1;
    }
    if (!write_credits(out / "credits.txt", *sources)) return 1;
    if (!UiIcons::build(art / "ui", out / "assets" / "ui")) return 1;
    if (!UiIcons::build(art / "ui" / "achievements", out / "assets" / "ui" / "achievements",
                        UiIcons::ACHIEVEMENT_LONG_SIDE))
        return 1;

    // The title collage lays out the title images just written.
    std::vector<TitleCollageBuilder::Entry> collage_entries;
    if (!TitleCollageBuilder::read_entries(unlock_order, collage_entries)) return 1;
    if (!TitleCollageBuilder(EXPANSION, out, seed).build(collage_entries)) return 1;
    // Packed as 0xRRGGBBAA, in the order they run across the word from left to right. The first
    // and last also colour the discs at the ends of the band.
    std::vector<std::uint32_t> logo_colours = {0xE85D4AFF, 0xF2A93BFF, 0x5FB760FF, 0x3C9AD6FF, 0x9A6BD1FF};
    if (!LogoBuilder("Patchwork", "ZANDREL", logo_colours).build(out / "assets" / "ui" / "logo_zandrel.png"))
        return 1;
    if (!PieceArtBuilder(out).build()) return 1;

    std::uintmax_t bytes = 0;
    for (std::size_t p = 0; p < targets.size(); ++p) {
        bytes += reports[p].bytes;
        // `bare_share` is a fraction from 0 to 1, so it is turned into per cent, and sizes are in
        // units of a million bytes.
        eng::logf("contentgen: {:12} {:4} rows, {:4.1f}% bare, {:6.1f} MB", targets[p].id, reports[p].rows,
                  100 * reports[p].bare_share, reports[p].bytes / 1e6);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    eng::logf("contentgen: {} patchworks in {:.1f} s, {:.1f} MB", targets.size(), seconds, bytes / 1e6);
    // Written last, after every failing path has returned, so a build that compares file times
    // will run the generator again after a failure.
    if (!stamp.empty()) {
        std::ofstream touch(stamp);
        touch << seed << '\n';
    }
    return 0;
}
