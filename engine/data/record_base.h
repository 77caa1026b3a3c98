// Convenience base for a record class: names it by its TYPE, caches its describe(), and registers it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/data/record.h"
#include "engine/data/record_field.h"
#include "engine/data/record_registry.h"

namespace eng {

// Derived supplies `static constexpr std::string_view TYPE` and `static std::vector<RecordField> describe()`.
template <class Derived>
class RecordBase : public Record {
  public:
    std::string_view type_name() const override { return Derived::TYPE; }
    const std::vector<RecordField>& fields() const override {
        static const std::vector<RecordField> described = Derived::describe();
        return described;
    }

  protected:
    RecordBase() { (void)registered_; }

  private:
    // Any program that makes a Derived registers it before main, so files naming the type can be read. A type
    // that is only ever read is registered by the typed loads, or by RecordRegistry::add<T>() at start.
    static inline const bool registered_ = (RecordRegistry::add<Derived>(), true);
};

}  // namespace eng
