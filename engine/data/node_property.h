// One property that a stored scene may set on a node type, converted from JSON like a record field.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/node.h"
#include "engine/data/json.h"
#include "engine/data/record_reader.h"
#include "engine/data/record_value.h"

namespace eng {

class NodeProperty {
  public:
    // Converts the JSON and applies it; false (with the reader's error) when the value has the wrong kind.
    using Setter = std::function<bool(Node&, const Json&, RecordReader&)>;

    NodeProperty(std::string name, Setter setter) : name_(std::move(name)), setter_(std::move(setter)) {}

    const std::string& name() const { return name_; }
    bool apply(Node& node, const Json& value, RecordReader& reader) const {
        return setter_(node, value, reader);
    }

  private:
    std::string name_;
    Setter setter_;
};

// A property set through a setter of the node class, e.g. property("position", &Node2D::set_position).
template <class T, class V>
NodeProperty property(std::string name, void (T::*setter)(V)) {
    using Value = std::remove_cvref_t<V>;
    return NodeProperty(std::move(name), [setter](Node& node, const Json& json, RecordReader& reader) {
        Value value{};
        if (!RecordValue<Value>::read(json, value, reader)) return false;
        (static_cast<T&>(node).*setter)(std::move(value));
        return true;
    });
}

// A property set by a function of the node and the converted value, for setters that need more than a call.
template <class T, class Value, class F>
NodeProperty property_with(std::string name, F apply) {
    return NodeProperty(std::move(name), [apply](Node& node, const Json& json, RecordReader& reader) {
        Value value{};
        if (!RecordValue<Value>::read(json, value, reader)) return false;
        return apply(static_cast<T&>(node), std::move(value), reader);
    });
}

}  // namespace eng
