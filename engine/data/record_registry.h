// The record types known by name, so that a file's "type" can be turned into a new record.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Record;

class RecordRegistry {
  public:
    using Factory = std::function<std::shared_ptr<Record>()>;

    // Registering a name again replaces its factory.
    static void add(std::string_view type, Factory factory);
    template <class T>
    static void add() {
        add(T::TYPE, [] { return std::make_shared<T>(); });
    }
    static bool has(std::string_view type);
    // A new record of the type, or null when it is unknown.
    static std::shared_ptr<Record> create(std::string_view type);
    static std::vector<std::string> types();
};

}  // namespace eng
