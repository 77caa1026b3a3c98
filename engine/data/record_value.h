// How each kind of field value is written to and read from record JSON.
#pragma once

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/json.h"
#include "engine/data/record.h"
#include "engine/data/record_json.h"
#include "engine/data/record_reader.h"

namespace eng {

// Specialised below for every kind a record field may hold; a missing one fails to compile.
template <class T, class Enable = void>
struct RecordValue;

template <>
struct RecordValue<bool> {
    static Json write(bool value) { return value; }
    static bool read(const Json& json, bool& out, RecordReader& reader) {
        // Takes JSON booleans only; 0, 1 and "true" are refused.
        if (!json.is_boolean()) return reader.expected("true or false", json);
        out = json.get<bool>();
        return true;
    }
};

// Whole numbers of each width and sign. The language counts bool as integral too, so it is kept
// out here and has its own form above.
template <class T>
struct RecordValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Json write(T value) { return value; }
    static bool read(const Json& json, T& out, RecordReader& reader) {
        // True for both signed and unsigned storage, but not for a number written with a fraction:
        // 3.0 is refused even though its value is whole.
        if (!json.is_number_integer()) return reader.expected("a whole number", json);
        // The parser stores numbers without a minus sign as unsigned, so these are compared as
        // 64-bit unsigned, which covers the full range of std::uint64_t. For a std::uint8_t, 300
        // is over 255 and refused rather than wrapped to 44.
        if (json.is_number_unsigned()) {
            auto value = json.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return reader.expected("a whole number in range", json);
            }
            out = static_cast<T>(value);
            return true;
        }
        // Negative numbers arrive here, and so do positive ones that never were text: clone reads
        // the output of to_json directly, where a signed field is stored as signed. That is why
        // the upper bound is tested again.
        auto value = json.get<std::int64_t>();
        // For an unsigned T the minimum is 0, so -1 is refused. The upper test runs only for
        // values above 0, because a negative one cast to unsigned would look huge.
        if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (value > 0 && static_cast<std::uint64_t>(value) > std::numeric_limits<T>::max())) {
            return reader.expected("a whole number in range", json);
        }
        out = static_cast<T>(value);
        return true;
    }
};

template <class T>
struct RecordValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static Json write(T value) {
        if constexpr (std::is_same_v<T, float>) {
            // The shortest text of the float, so 0.1f is written as 0.1 and not 0.10000000149011612.
            double shortest = value;
            // Goes through text because the JSON value holds a double: widening 0.1f directly
            // would keep the float's rounding error, while reading "0.1" gives the double nearest
            // to 0.1.
            std::string text = fmt::format("{}", value);
            std::from_chars(text.data(), text.data() + text.size(), shortest);
            return shortest;
        } else {
            return static_cast<double>(value);
        }
    }
    static bool read(const Json& json, T& out, RecordReader& reader) {
        // Whole numbers are accepted as well, so a hand-written 1 reads as 1.0.
        if (!json.is_number()) return reader.expected("a number", json);
        out = static_cast<T>(json.get<double>());
        return true;
    }
};

// Enums are saved as their underlying number, not by name, so renumbering the enumerators changes
// what existing files mean. The range check is that of the underlying type, not of the
// enumerators.
template <class T>
struct RecordValue<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Int = std::underlying_type_t<T>;
    static Json write(T value) { return static_cast<Int>(value); }
    static bool read(const Json& json, T& out, RecordReader& reader) {
        Int value{};
        if (!RecordValue<Int>::read(json, value, reader)) return false;
        out = static_cast<T>(value);
        return true;
    }
};

template <>
struct RecordValue<std::string> {
    static Json write(const std::string& value) { return value; }
    static bool read(const Json& json, std::string& out, RecordReader& reader) {
        // Nothing is converted to text: the number 5 is refused, not read as "5".
        if (!json.is_string()) return reader.expected("a text", json);
        out = json.get<std::string>();
        return true;
    }
};

template <>
struct RecordValue<Color> {
    // "#RRGGBB" when opaque, else "#RRGGBBAA".
    static Json write(const Color& color);
    static bool read(const Json& json, Color& out, RecordReader& reader);
    // Parses "#RRGGBB" or "#RRGGBBAA" (case ignored); false for anything else.
    static bool parse(std::string_view text, Color& out);
};

template <>
struct RecordValue<Vec2> {
    static Json write(const Vec2& value) {
        // Each part goes through the float writer to get the same short form as a single float
        // field.
        return Json::array({RecordValue<float>::write(value.x), RecordValue<float>::write(value.y)});
    }
    static bool read(const Json& json, Vec2& out, RecordReader& reader) {
        // The size is tested before the elements are indexed. No index is pushed for the parts, so
        // an error names the vector as a whole, and out keeps its old value.
        if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number()) {
            return reader.expected("a 2D vector [x, y]", json);
        }
        out = Vec2(json[0].get<float>(), json[1].get<float>());
        return true;
    }
};

template <>
struct RecordValue<Vec2i> {
    static Json write(const Vec2i& value) { return Json::array({value.x, value.y}); }
    static bool read(const Json& json, Vec2i& out, RecordReader& reader) {
        // Both parts must be stored as whole numbers, so [1, 2.0] is refused.
        if (!json.is_array() || json.size() != 2 || !json[0].is_number_integer() ||
            !json[1].is_number_integer()) {
            return reader.expected("a 2D vector of whole numbers [x, y]", json);
        }
        out = Vec2i(json[0].get<int>(), json[1].get<int>());
        return true;
    }
};

// [x, y, width, height]
template <>
struct RecordValue<Rect2> {
    // Position then size, not two corners: a rectangle at (10, 20) that is 30 wide and 40 high is
    // written as [10, 20, 30, 40].
    static Json write(const Rect2& r) {
        return Json::array({RecordValue<float>::write(r.position.x), RecordValue<float>::write(r.position.y),
                            RecordValue<float>::write(r.size.x), RecordValue<float>::write(r.size.y)});
    }
    static bool read(const Json& json, Rect2& out, RecordReader& reader) {
        bool ok = json.is_array() && json.size() == 4;
        // The test of ok in the loop condition keeps elements from being indexed when the value is
        // not a list of four, and stops at the first one that is not a number.
        for (std::size_t i = 0; ok && i < 4; ++i) ok = json[i].is_number();
        if (!ok) return reader.expected("a rectangle [x, y, width, height]", json);
        out = Rect2(json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), json[3].get<float>());
        return true;
    }
};

template <class V>
struct RecordValue<std::vector<V>> {
    static Json write(const std::vector<V>& list) {
        Json out = Json::array();
        for (const auto& item : list) out.push_back(RecordValue<V>::write(item));
        return out;
    }
    static bool read(const Json& json, std::vector<V>& out, RecordReader& reader) {
        if (!json.is_array()) return reader.expected("a list", json);
        // Old contents go only once the value is known to be a list. If an element then fails, out
        // holds the elements before it; the readers made by field() read into a temporary, so the
        // record's member does not see such a partial list.
        out.clear();
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            V item{};
            // The index is on the path while the element is read, so a wrong third element is
            // reported under "[2]", and it is taken off before the early return.
            reader.push_index(i);
            bool ok = RecordValue<V>::read(json[i], item, reader);
            reader.pop();
            if (!ok) return false;
            out.push_back(std::move(item));
        }
        return true;
    }
};

template <class V>
struct RecordValue<OrderedMap<V>> {
    static Json write(const OrderedMap<V>& map) {
        Json out = Json::object();
        // Entries are written in the map's own iteration order, with its keys as the JSON keys.
        for (const auto& [key, value] : map) out[key] = RecordValue<V>::write(value);
        return out;
    }
    static bool read(const Json& json, OrderedMap<V>& out, RecordReader& reader) {
        if (!json.is_object()) return reader.expected("a map", json);
        // As with lists, a failing entry leaves the earlier ones in out, and the caller is
        // expected to drop them.
        out.clear();
        for (const auto& [key, value] : json.items()) {
            V item{};
            // Keys appear quoted in the path, as in ["key"], which tells a map entry from a field
            // or a list index.
            reader.push_key(key);
            bool ok = RecordValue<V>::read(value, item, reader);
            reader.pop();
            if (!ok) return false;
            out[key] = std::move(item);
        }
        return true;
    }
};

// A nested record, or none (null).
template <class T>
struct RecordValue<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Record, T>>> {
    // Writes the nested record in full, which has two effects. Records must not refer back to
    // themselves, or the writing would never end; and a record held by two fields is written twice
    // and reads back as two separate records.
    static Json write(const std::shared_ptr<T>& record) {
        return record ? RecordJson::to_json(*record) : Json(nullptr);
    }
    static bool read(const Json& json, std::shared_ptr<T>& out, RecordReader& reader) {
        // Null is a proper value here, the counterpart of the empty pointer above, and not an
        // error.
        if (json.is_null()) {
            out = nullptr;
            return true;
        }
        std::shared_ptr<Record> record;
        // A T that has a TYPE and can be constructed supplies its own factory, so that type is
        // read without being registered. For an abstract T, or one without TYPE, the registry
        // alone decides what is created.
        if constexpr (requires { T::TYPE; } && !std::is_abstract_v<T>) {
            record = reader.read_record(json, T::TYPE, [] { return std::make_shared<T>(); });
        } else {
            record = reader.read_record(json);
        }
        // The reader has already recorded the reason, so nothing is added here.
        if (!record) return false;
        // The text names the type, so the result may be of another class. T and classes derived
        // from it pass the cast; others are refused, though only after their own fields have been
        // read and their setters run.
        out = std::dynamic_pointer_cast<T>(record);
        if (!out)
            return reader.fail(
                fmt::format("a {} record where another type was expected", record->type_name()));
        return true;
    }
};

}  // namespace eng
