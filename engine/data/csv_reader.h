// Reads CSV text (RFC 4180: commas, double quotes with "" inside, line breaks inside quotes).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class CsvReader {
  public:
    struct Row {
        std::vector<std::string> fields;
        int line = 0;  // where the row starts
    };

    // Every row of the text; blank lines are skipped. On a malformed row, false with `error` naming the line
    // and what was expected; the rows before it are kept.
    static bool parse(std::string_view text, std::vector<Row>& rows, std::string& error);
};

}  // namespace eng
