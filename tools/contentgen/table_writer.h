// Writes content tables: a header line, then "NAME: type = value" declarations, rows one to a line.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace contentgen {

class TableWriter {
  public:
    using Json = nlohmann::ordered_json;

    // A declaration with its value on one line; `type` may be empty.
    void add(std::string_view name, std::string_view type, const Json& value);
    // A list whose items stand one to a line, each followed by a comma.
    void add_rows(std::string_view name, std::string_view type, const Json& rows);
    bool write(const std::filesystem::path& file) const;

  private:
    static void format(const Json& value, std::string& out);
    std::string text_ = "table 1\n";
};

}  // namespace contentgen
