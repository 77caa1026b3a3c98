// One saved field of a record class: its name and how to write it and read it back through its setter.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/data/json.h"
#include "engine/data/record.h"
#include "engine/data/record_reader.h"
#include "engine/data/record_value.h"

namespace eng {

class RecordField {
  public:
    using Writer = std::function<Json(const Record&)>;
    using Reader = std::function<bool(Record&, const Json&, RecordReader&)>;

    RecordField(std::string name, Writer writer, Reader reader)
        : name_(std::move(name)), writer_(std::move(writer)), reader_(std::move(reader)) {}

    const std::string& name() const { return name_; }
    Json write(const Record& record) const { return writer_(record); }
    // Converts the JSON and hands the value to the setter; on a wrong value the setter is not called.
    bool read(Record& record, const Json& json, RecordReader& reader) const {
        return reader_(record, json, reader);
    }

  private:
    std::string name_;
    Writer writer_;
    Reader reader_;
};

// A field stored straight in a member.
template <class C, class T>
requires(!std::is_function_v<T>) RecordField field(std::string name, T C::*member) {
    return RecordField(
        std::move(name),
        [member](const Record& r) { return RecordValue<T>::write(static_cast<const C&>(r).*member); },
        [member](Record& r, const Json& json, RecordReader& reader) {
            T value{};
            if (!RecordValue<T>::read(json, value, reader)) return false;
            static_cast<C&>(r).*member = std::move(value);
            return true;
        });
}

// A field read through a getter and written through a setter, whose effects then also happen on load.
template <class C, class G, class S>
RecordField field(std::string name, G (C::*getter)() const, void (C::*setter)(S)) {
    using T = std::remove_cvref_t<S>;
    return RecordField(
        std::move(name),
        [getter](const Record& r) { return RecordValue<T>::write((static_cast<const C&>(r).*getter)()); },
        [setter](Record& r, const Json& json, RecordReader& reader) {
            T value{};
            if (!RecordValue<T>::read(json, value, reader)) return false;
            (static_cast<C&>(r).*setter)(std::move(value));
            return true;
        });
}

// A field held in a member but written through a setter.
template <class C, class T, class S>
requires(!std::is_function_v<T>) RecordField field(std::string name, T C::*member, void (C::*setter)(S)) {
    using V = std::remove_cvref_t<S>;
    return RecordField(
        std::move(name),
        [member](const Record& r) { return RecordValue<V>::write(static_cast<const C&>(r).*member); },
        [setter](Record& r, const Json& json, RecordReader& reader) {
            V value{};
            if (!RecordValue<V>::read(json, value, reader)) return false;
            (static_cast<C&>(r).*setter)(std::move(value));
            return true;
        });
}

}  // namespace eng
