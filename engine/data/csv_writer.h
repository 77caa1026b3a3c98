// Writes CSV rows that CsvReader and spreadsheet programs read back unchanged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class CsvWriter {
  public:
    // The field as it stands, or quoted (with "" for a quote) when it holds a comma, a quote or a line break.
    static std::string field(std::string_view text);
    // The fields joined by commas, ending in "\n".
    static std::string row(const std::vector<std::string>& fields);
};

}  // namespace eng
