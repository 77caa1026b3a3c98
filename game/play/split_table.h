// A patchwork's split table: where each sprite image lies, in drawing order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class ContentTable;
}

namespace game {

class SplitTable {
  public:
    struct Row {
        std::string f;
        int x = 0;
        int y = 0;
    };

    // The folder of a patchwork's split table and images, ending in "/".
    static std::string folder(std::string_view expansion, std::string_view patchwork_name);
    // Sprite ids become file names, so only 2 to 21 letters, digits, "_" and "-" pass.
    static bool is_sprite_id(std::string_view id);

    // Reads the table at `folder` + "objects_data"; nothing, after one message naming the table (and the
    // row at fault), when it is missing or malformed.
    static std::optional<SplitTable> load(const std::string& split_folder);
    static std::optional<SplitTable> parse(const eng::ContentTable& table, std::string_view path);

    std::vector<Row> rows;
};

}  // namespace game
