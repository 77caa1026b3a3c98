// Converts records to JSON and text and back, through their declared fields.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/record_reader.h"

namespace eng {

class Record;

class RecordJson {
  public:
    // {"type": ..., then every saved field in declaration order}.
    static Json to_json(const Record& record);
    static std::string to_text(const Record& record);

    // A new record, or null after logging "<source>: <what went wrong>". Each field that a lenient reading
    // skipped or found missing is logged and, when `notes` is given, added to it.
    static std::shared_ptr<Record> from_json(const Json& value, std::string_view source,
                                             const RecordReadOptions& options = {},
                                             std::vector<std::string>* notes = nullptr);
    // Parses text (size cap and type whitelist from `options`), then reads it as above.
    static std::shared_ptr<Record> from_text(std::string_view text, std::string_view source,
                                             const RecordReadOptions& options = {},
                                             std::vector<std::string>* notes = nullptr);

    // Parses JSON text; on a syntax error logs "<source>: line L, column C: <reason>" and gives nothing.
    static bool parse(std::string_view text, std::string_view source, Json& out);

    // An independent copy of the saved fields (run-time fields start at their defaults, as after a read).
    template <class T>
    static std::shared_ptr<T> clone(const T& record) {
        return std::dynamic_pointer_cast<T>(from_json(to_json(record), "copy"));
    }
};

}  // namespace eng
