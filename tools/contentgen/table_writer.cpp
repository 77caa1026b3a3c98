/*
 * Builds a table as text in memory and saves it in one go. add() and add_rows() append
 * declarations in the order they are called, after the header line that the text starts with, and
 * format() turns each JSON value into text by recursion.
 */
#include "tools/contentgen/table_writer.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/log.h"

namespace contentgen {

void TableWriter::format(const Json& value, std::string& out) {
    switch (value.type()) {
        // A whole number held as a float gets ".0", so 2.0 does not read as the integer 2. Text
        // with an exponent, such as 1e+20, is left as it is.
        case Json::value_t::number_float: {
            std::string text = fmt::format("{}", value.get<double>());
            if (text.find_first_of(".e") == std::string::npos) text += ".0";
            out += text;
            return;
        }
        case Json::value_t::string:
            out += '"' + value.get<std::string>() + '"';
            return;
        case Json::value_t::array:
            out += '[';
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i) out += ", ";
                format(value[i], out);
            }
            out += ']';
            return;
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            // The ordered JSON type yields keys in the order they were inserted, so the output
            // follows the caller's order.
            for (const auto& [key, item] : value.items()) {
                if (!first) out += ", ";
                first = false;
                out += '"' + key + "\": ";
                format(item, out);
            }
            out += '}';
            return;
        }
        // Integers, booleans and null are the same as in JSON.
        default:
            out += value.dump();
            return;
    }
}

void TableWriter::add(std::string_view name, std::string_view type, const Json& value) {
    // With a type this gives "NAME: type = ", without one "NAME = ".
    text_ += fmt::format("{}{}{} = ", name, type.empty() ? "" : ": ", type);
    format(value, text_);
    text_ += '\n';
}

void TableWriter::add_rows(std::string_view name, std::string_view type, const Json& rows) {
    text_ += fmt::format("{}{}{} = [\n", name, type.empty() ? "" : ": ", type);
    for (const Json& row : rows) {
        format(row, text_);
        text_ += ",\n";
    }
    text_ += "]\n";
}

bool TableWriter::write(const std::filesystem::path& file) const {
    // Binary mode keeps line ends as a bare "\n" on every platform.
    std::ofstream out(file, std::ios::binary);
    out << text_;
    if (!out) {
        eng::logf("contentgen: cannot write {}", file.string());
        return false;
    }
    return true;
}

}  // namespace contentgen
