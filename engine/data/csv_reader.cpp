#include "engine/data/csv_reader.h"

#include <fmt/format.h>

namespace eng {

bool CsvReader::parse(std::string_view text, std::vector<Row>& rows, std::string& error) {
    std::size_t pos = 0;
    int line = 1;
    // A UTF-8 byte-order mark, as spreadsheet programs write it, is not part of the first key.
    if (text.starts_with("\xEF\xBB\xBF")) pos = 3;
    while (pos < text.size()) {
        if (text[pos] == '\n' || text[pos] == '\r') {
            if (text[pos] == '\n') ++line;
            ++pos;
            continue;
        }
        Row row;
        row.line = line;
        while (true) {
            std::string field;
            if (pos < text.size() && text[pos] == '"') {
                ++pos;
                while (true) {
                    if (pos >= text.size()) {
                        error =
                            fmt::format("line {}: expected '\"' closing the quoted field begun on line {}",
                                        line, row.line);
                        return false;
                    }
                    char c = text[pos++];
                    if (c == '"') {
                        if (pos < text.size() && text[pos] == '"') {
                            field += '"';
                            ++pos;
                        } else {
                            break;
                        }
                    } else {
                        if (c == '\n') ++line;
                        field += c;
                    }
                }
                if (pos < text.size() && text[pos] != ',' && text[pos] != '\n' && text[pos] != '\r') {
                    error = fmt::format("line {}: expected ',' or the end of the line after a quoted field",
                                        line);
                    return false;
                }
            } else {
                std::size_t end = text.find_first_of(",\r\n", pos);
                if (end == std::string_view::npos) end = text.size();
                field.assign(text.substr(pos, end - pos));
                if (field.find('"') != std::string::npos) {
                    error = fmt::format("line {}: expected a field with a '\"' to be quoted whole", line);
                    return false;
                }
                pos = end;
            }
            row.fields.push_back(std::move(field));
            if (pos < text.size() && text[pos] == ',') {
                ++pos;
                continue;
            }
            break;
        }
        rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace eng
