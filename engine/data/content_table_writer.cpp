#include "engine/data/content_table_writer.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/data/atomic_file.h"

namespace eng {

namespace {

bool format_text(const std::string& text, std::string& out, std::string& error) {
    if (text.find_first_of("\"\n\r") != std::string::npos) {
        error = fmt::format("the text {} holds a quote or a line break, which the notation cannot write",
                            Json(text).dump());
        return false;
    }
    out += '"';
    out += text;
    out += '"';
    return true;
}

}  // namespace

bool ContentTableWriter::format_value(const Json& value, std::string& out, std::string& error) {
    switch (value.type()) {
        case Json::value_t::null:
            out += "null";
            return true;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            return true;
        case Json::value_t::number_integer:
            out += fmt::format("{}", value.get<std::int64_t>());
            return true;
        case Json::value_t::number_unsigned:
            out += fmt::format("{}", value.get<std::uint64_t>());
            return true;
        case Json::value_t::number_float: {
            double real = value.get<double>();
            if (!std::isfinite(real)) {
                error = "a real that is not finite";
                return false;
            }
            std::string text = fmt::format("{}", real);
            if (text.find_first_of(".e") == std::string::npos) text += ".0";
            out += text;
            return true;
        }
        case Json::value_t::string:
            return format_text(value.get_ref<const std::string&>(), out, error);
        case Json::value_t::array: {
            out += '[';
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i) out += ", ";
                if (!format_value(value[i], out, error)) return false;
            }
            out += ']';
            return true;
        }
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value.items()) {
                if (!first) out += ", ";
                first = false;
                if (!format_text(key, out, error)) return false;
                out += ": ";
                if (!format_value(item, out, error)) return false;
            }
            out += '}';
            return true;
        }
        default:
            error = "a value the notation has no form for";
            return false;
    }
}

void ContentTableWriter::declaration(std::string_view name, std::string_view type) {
    text_ += name;
    if (!type.empty()) {
        text_ += ": ";
        text_ += type;
    }
    text_ += " = ";
}

void ContentTableWriter::add(std::string_view name, std::string_view type, const Json& value) {
    declaration(name, type);
    std::string error;
    // A real declared as such keeps its point even when the caller handed over a whole number.
    Json written = type == "real" && value.is_number_integer() ? Json(value.get<double>()) : value;
    if (!format_value(written, text_, error) && error_.empty()) error_ = fmt::format("{}: {}", name, error);
    text_ += '\n';
}

void ContentTableWriter::add_rows(std::string_view name, std::string_view type, const Json& rows) {
    declaration(name, type);
    text_ += "[\n";
    std::string error;
    if (!rows.is_array() && error_.empty()) error_ = fmt::format("{}: rows must be a list", name);
    for (const Json& row : rows.is_array() ? rows : Json::array()) {
        if (!format_value(row, text_, error) && error_.empty()) error_ = fmt::format("{}: {}", name, error);
        text_ += ",\n";
    }
    text_ += "]\n";
}

bool ContentTableWriter::write(const std::filesystem::path& file) const {
    if (!ok()) {
        logf("{}: table not written: {}", file.string(), error_);
        return false;
    }
    return AtomicFile::write(file, text_);
}

}  // namespace eng
