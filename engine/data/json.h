// The JSON value used by records, scenes and tables: objects keep the order in which keys were written.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace eng {

using Json = nlohmann::ordered_json;

// A map of a record: text keys, insertion order kept.
template <class V>
using OrderedMap = nlohmann::ordered_map<std::string, V>;

}  // namespace eng
