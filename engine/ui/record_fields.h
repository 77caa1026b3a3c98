// Reading the fields of a record file (a JSON object with a "type") with messages that name the file and
// field.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace eng::record_fields {

// The parsed object of a record file whose "type" is `type` (any type when empty); nothing, with one message,
// when the file is missing, is not JSON, or holds another type.
std::optional<nlohmann::json> read(const std::filesystem::path& file, std::string_view label,
                                   std::string_view type);
// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parse_color(std::string_view text);

// Each reader leaves `out` as it was and logs "<label>: field '<field>' ..." when the field is there but
// wrong.
void read_color(const nlohmann::json& object, std::string_view label, const char* field, Color& out);
void read_float(const nlohmann::json& object, std::string_view label, const char* field, float& out);
void read_int(const nlohmann::json& object, std::string_view label, const char* field, int& out);
void read_bool(const nlohmann::json& object, std::string_view label, const char* field, bool& out);
void read_string(const nlohmann::json& object, std::string_view label, const char* field, std::string& out);
// A number for all four sides or a list [left, top, right, bottom].
void read_sides(const nlohmann::json& object, std::string_view label, const char* field, float out[4]);
// A number for all four corners or a list [top_left, top_right, bottom_right, bottom_left].
void read_corners(const nlohmann::json& object, std::string_view label, const char* field, float out[4]);

}  // namespace eng::record_fields
