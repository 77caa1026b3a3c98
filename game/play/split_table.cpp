/*
 * Turns a patchwork's data file into a list of sprite placements. load builds the table's path
 * from the folder and hands the parsed file to parse, which checks the rows one after another and
 * stops at the first bad one. A caller therefore gets either the complete list in the file's order
 * or nothing at all, with one log line saying why.
 */
#include "game/play/split_table.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/data/content_table.h"
#include "engine/platform/content_root.h"

namespace game {

namespace {

constexpr std::string_view LOAD_FAILED = "patchwork_split: cannot load patchwork data script: ";

// Accepts a number written as 3 or 3.0 and refuses 3.5 or a string, leaving `out` as it was. The
// limit of 1e9 lies below the largest int, about 2.1e9, so the cast cannot overflow.
bool read_whole(const eng::Json& value, int& out) {
    if (!value.is_number()) return false;
    double v = value.get<double>();
    if (v != std::floor(v) || std::abs(v) > 1e9) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::string SplitTable::folder(std::string_view expansion, std::string_view patchwork_name) {
    return fmt::format("assets/patchworks/{}/split/{}/", expansion, patchwork_name);
}

bool SplitTable::is_sprite_id(std::string_view id) {
    // Neither a dot nor a slash is in the set below, so an accepted id is one bare name without
    // folder or extension.
    if (id.size() < 2 || id.size() > 21) return false;
    for (char c : id) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<SplitTable> SplitTable::load(const std::string& split_folder) {
    const std::string path = split_folder + "objects_data";
    // A missing file says so once, with the caller's message, and nothing more.
    auto table = eng::ContentTable::load_if_present(path);
    if (!table) {
        eng::logf("{}{}", LOAD_FAILED, path);
        return std::nullopt;
    }
    return parse(*table, path);
}

std::optional<SplitTable> SplitTable::parse(const eng::ContentTable& table, std::string_view path) {
    // Gives each refusal the same form: the common prefix, the path, then the reason. It returns
    // the empty optional, so a check can report and leave in one statement.
    auto fail = [&](const std::string& what) -> std::optional<SplitTable> {
        eng::logf("{}{}: {}", LOAD_FAILED, path, what);
        return std::nullopt;
    };
    const eng::Json* rows = table.find("OBJECTS");
    if (rows == nullptr) return fail("no constant OBJECTS");
    if (!rows->is_array())
        return fail(fmt::format("line {}: OBJECTS is not a list of rows", table.line_of("OBJECTS")));
    SplitTable split;
    split.rows.reserve(rows->size());
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const eng::Json& row = (*rows)[i];
        Row out;
        if (!row.is_object() || !row.contains("f") || !row["f"].is_string() || !row.contains("x") ||
            !row.contains("y") || !read_whole(row["x"], out.x) || !read_whole(row["y"], out.y)) {
            // Rows are counted from one in the message, so index 0 is reported as row 1. The
            // doubled braces are format's escape for single ones.
            return fail(
                fmt::format("OBJECTS row {}: expected {{\"f\": sprite id, \"x\": whole number, \"y\": whole "
                            "number}}",
                            i + 1));
        }
        out.f = row["f"].get<std::string>();
        split.rows.push_back(std::move(out));
    }
    return split;
}

}  // namespace game
