/*
 * Turns a patchwork's content table into typed records and keeps them in a map under expansion and
 * name. Both getters go through load_patchwork_data, which reads a table only when the map does
 * not hold it, gives it to parse and stores the entry only if each check passed. parse goes
 * through the name lists, the scale factor and the object rows, then matches the listed names
 * against the rows; the first fault ends it with one logged message. A failed load stores nothing,
 * so the next request tries the file again.
 */
#include "game/play/patchwork_data_cache.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/data/content_table.h"
#include "engine/platform/content_root.h"

namespace game {

namespace {

constexpr std::string_view LOAD_FAILED = "Cannot load patchwork data script: ";

// Collects the first fault of a table as one line that names the table.
class Faults {
  public:
    explicit Faults(std::string_view path) : path_(path) {}
    // Returns false every time, so that a reader can log and leave in one statement. Nothing here
    // holds back a second message; that there is only one depends on the callers returning at
    // once.
    bool fail(const std::string& what) {
        eng::logf("{}{}: {}", LOAD_FAILED, path_, what);
        return false;
    }

  private:
    // A view, not a copy: the path's text must outlive this object. In load_patchwork_data the
    // local string does.
    std::string_view path_;
};

// Appends while it checks, so after a failure `out` may hold the items before the bad one; parse
// then drops its lists. An empty list is accepted and yields no names.
bool read_names(const eng::ContentTable& table, std::string_view constant, Faults& faults,
                std::vector<std::string>& out) {
    const eng::Json* list = table.find(constant);
    if (list == nullptr) return faults.fail(fmt::format("no constant {}", constant));
    if (!list->is_array()) {
        return faults.fail(
            fmt::format("line {}: {} is not a list of texts", table.line_of(constant), constant));
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (!(*list)[i].is_string()) {
            return faults.fail(fmt::format("line {}: item {} of {} is not a text", table.line_of(constant),
                                           i + 1, constant));
        }
        out.push_back((*list)[i].get<std::string>());
    }
    return true;
}

bool read_point(const eng::Json& point, eng::Vec2& out) {
    // Presence is tested before the members are read and their kind before they are converted, so
    // `out` is written only when both coordinates are numbers.
    if (!point.is_object() || !point.contains("x") || !point.contains("y")) return false;
    const eng::Json& x = point["x"];
    const eng::Json& y = point["y"];
    if (!x.is_number() || !y.is_number()) return false;
    out = {x.get<float>(), y.get<float>()};
    return true;
}

// Fills the caller's slot in place. `index` counts from 0 but messages count from 1, so index 0 is
// reported as row 1. `count` is left at its default, since it depends on the other rows and parse
// sets it later.
bool read_row(const eng::Json& row, std::size_t index, Faults& faults,
              PatchworkDataCache::PatchworkObject& out) {
    auto fail = [&](std::string_view what) {
        return faults.fail(fmt::format("OBJECTS row {}: {}", index + 1, what));
    };
    if (!row.is_object()) return fail("is not a map");
    if (!row.contains("n") || !row["n"].is_string()) return fail("\"n\" must be the object's name as a text");
    out.name = row["n"].get<std::string>();
    // The order of the tests matters: the size of 2 is settled before items 0 and 1 are read, and
    // both corners are written as a side effect of the last two tests.
    if (!row.contains("bb") || !row["bb"].is_array() || row["bb"].size() != 2 ||
        !read_point(row["bb"][0], out.bb_tl) || !read_point(row["bb"][1], out.bb_br)) {
        return fail("\"bb\" must be two points {\"x\": number, \"y\": number}");
    }
    // The sprite id is optional, but one that is present must be a text.
    if (row.contains("s")) {
        if (!row["s"].is_string()) return fail("\"s\" must be the sprite id as a text");
        out.sprite = row["s"].get<std::string>();
    }
    return true;
}

}  // namespace

std::string PatchworkDataCache::table_path(std::string_view expansion, std::string_view patchwork_name) {
    return fmt::format("assets/patchworks/{}/{}_data", expansion, patchwork_name);
}

std::optional<PatchworkDataCache::PatchworkCacheEntry> PatchworkDataCache::parse(
    const eng::ContentTable& table, std::string_view path, const std::string& patchwork_name) {
    Faults faults(path);
    std::vector<std::string> singles, multiples;
    if (!read_names(table, "SINGLES", faults, singles) ||
        !read_names(table, "MULTIPLES", faults, multiples)) {
        return std::nullopt;
    }

    const eng::Json* factor = table.find("SPRITE_SCALE_FACTOR");
    if (factor == nullptr) {
        faults.fail("no constant SPRITE_SCALE_FACTOR");
        return std::nullopt;
    }
    // The kind is tested first, so that only a number is converted. Zero is refused along with the
    // negatives.
    if (!factor->is_number() || factor->get<double>() <= 0.0) {
        faults.fail(fmt::format("line {}: SPRITE_SCALE_FACTOR must be a number above 0",
                                table.line_of("SPRITE_SCALE_FACTOR")));
        return std::nullopt;
    }

    const eng::Json* rows = table.find("OBJECTS");
    if (rows == nullptr) {
        faults.fail("no constant OBJECTS");
        return std::nullopt;
    }
    if (!rows->is_array()) {
        faults.fail(fmt::format("line {}: OBJECTS is not a list of rows", table.line_of("OBJECTS")));
        return std::nullopt;
    }

    PatchworkCacheEntry entry;
    PatchworkData& data = entry.patchwork_data;
    data.name = patchwork_name;
    data.sprite_scale_factor = factor->get<double>();
    // Sized once up front, so that read_row can write into the slots and a row's index in the
    // table is also its index in `objects`. The spans below rely on that.
    data.objects.resize(rows->size());
    // Where each name's rows start and how many there are; the play takes instance m as row first + m.
    struct Span {
        std::size_t first = 0;
        int rows = 0;
    };
    std::unordered_map<std::string, Span> spans;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        if (!read_row((*rows)[i], i, faults, data.objects[i])) return std::nullopt;
        // An existing span is left as it is, so `first` stays at the name's first row. With rows
        // A, B, B, A: at i = 2, B has first 1 and rows 1, and 1 + 1 = 2 passes; at i = 3, A has 0
        // + 1 = 1, which is not 3, and the table is refused.
        auto [it, fresh] = spans.try_emplace(data.objects[i].name, Span{i, 0});
        if (!fresh && it->second.first + it->second.rows != i) {
            faults.fail(fmt::format("OBJECTS row {}: the rows of \"{}\" are not next to each other", i + 1,
                                    data.objects[i].name));
            return std::nullopt;
        }
        ++it->second.rows;
    }

    // 0 can stand for "not found" because each span has counted at least one row by now. The fault
    // is logged here, so the callers only have to return.
    auto rows_of = [&](const std::string& name, std::string_view list) -> int {
        auto it = spans.find(name);
        if (it == spans.end()) {
            faults.fail(
                fmt::format("line {}: \"{}\" of {} has no row in OBJECTS", table.line_of(list), name, list));
            return 0;
        }
        return it->second.rows;
    };
    for (const std::string& name : singles) {
        if (rows_of(name, "SINGLES") == 0) return std::nullopt;
        entry.object_counts.singles.push_back({name, 1});
    }
    for (const std::string& name : multiples) {
        int r = rows_of(name, "MULTIPLES");
        if (r == 0) return std::nullopt;
        entry.object_counts.multiples.push_back({name, r});
        // The name is known to be in `spans`, since rows_of returned more than 0, so this lookup
        // inserts nothing.
        const Span& span = spans[name];
        // A span with first 4 and 3 rows sets the count of objects 4, 5 and 6 to 3. Rows whose
        // name is not in MULTIPLES keep the default 1.
        for (int m = 0; m < r; ++m) data.objects[span.first + m].count = r;
    }
    return entry;
}

bool PatchworkDataCache::load_patchwork_data(const std::string& expansion,
                                             const std::string& patchwork_name) {
    if (contains(expansion, patchwork_name)) return true;
    const std::string path = table_path(expansion, patchwork_name);
    // A missing file says so once, with the caller's message, and nothing more.
    auto table = eng::ContentTable::load_if_present(path);
    if (!table) {
        eng::logf("{}{}", LOAD_FAILED, path);
        return false;
    }
    auto entry = parse(*table, path, patchwork_name);
    if (!entry) return false;
    // Counted only once parse has succeeded; a missing or refused table leaves the number as it
    // was.
    ++loads_;
    entries_.emplace(std::make_pair(expansion, patchwork_name), std::move(*entry));
    return true;
}

const PatchworkDataCache::PatchworkData* PatchworkDataCache::get_patchwork_data(
    const std::string& expansion, const std::string& patchwork_name) {
    if (!load_patchwork_data(expansion, patchwork_name)) return nullptr;
    // The lookup cannot miss after a successful load. A std::map does not move its entries when
    // others are added, and no method here removes or replaces one, so the pointer stays good for
    // the life of the cache.
    return &entries_.find(std::make_pair(expansion, patchwork_name))->second.patchwork_data;
}

std::optional<PatchworkDataCache::ObjectCounts> PatchworkDataCache::get_object_counts(
    const std::string& expansion, const std::string& patchwork_name, int maximum_multiples) {
    if (!load_patchwork_data(expansion, patchwork_name)) return std::nullopt;
    const ObjectCounts& cached =
        entries_.find(std::make_pair(expansion, patchwork_name))->second.object_counts;
    if (maximum_multiples <= 0) return cached;
    ObjectCounts counts;
    counts.singles = cached.singles;
    for (const ObjectCount& multiple : cached.multiples) {
        // The limit drops whole objects and never trims a count: with multiples of 2, 5 and 9 and
        // a limit of 5, those of 2 and 5 stay with their full counts. Singles are not filtered.
        if (multiple.count <= maximum_multiples) counts.multiples.push_back(multiple);
    }
    return counts;
}

bool PatchworkDataCache::contains(const std::string& expansion, const std::string& patchwork_name) const {
    return entries_.find(std::make_pair(expansion, patchwork_name)) != entries_.end();
}

}  // namespace game
