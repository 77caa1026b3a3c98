// Writes content tables in the notation ContentTable reads: lists on one line, rows one to a line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace eng {

class ContentTableWriter {
  public:
    // Adds "NAME: type = value" with the value on one line; type is "list", "real", "int" or "".
    void add(std::string_view name, std::string_view type, const Json& value);
    // Adds a list whose items stand one to a line, each followed by a comma.
    void add_rows(std::string_view name, std::string_view type, const Json& rows);

    // False once a value could not be written (a text holding a quote or a line break, a non-finite real).
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    std::string text() const { return text_; }
    // Writes the text atomically; false (logged) when a value was unwritable or the write failed.
    bool write(const std::filesystem::path& file) const;

    // One value in table notation, on one line; reals always carry a point.
    static bool format_value(const Json& value, std::string& out, std::string& error);

  private:
    void declaration(std::string_view name, std::string_view type);

    std::string text_ = "table 1\n";
    std::string error_;
};

}  // namespace eng
