// The state of one reading of record JSON: where it stands, which types it allows, and the first error.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace eng {

class Record;

struct RecordReadOptions {
    // Types a text may hold, nested records included; empty allows every registered type.
    std::vector<std::string> allowed_types;
    // Largest text accepted; 0 for no limit.
    std::size_t max_bytes = 0;
    // Lenient: a field the record type does not know is skipped, not refused, and each skipped or missing
    // field is noted by name. A value of the wrong kind still refuses the record.
    bool lenient_fields = false;
};

class RecordReader {
  public:
    using Factory = std::function<std::shared_ptr<Record>()>;

    // `subject` is the word before a value's path in messages: "field entries[2].progress".
    RecordReader(std::string source, RecordReadOptions options = {}, std::string subject = "field");

    // Reads one record object; `declared` makes the type named by a field without a registry look-up.
    std::shared_ptr<Record> read_record(const Json& value, std::string_view declared_type = {},
                                        const Factory& declared_factory = {});

    // Records the first error (later ones are consequences) and returns false.
    bool expected(std::string_view what, const Json& got);
    bool fail(std::string_view message);
    // Notes a field passed over in a lenient reading: "<source>: field <path>: <message>".
    void note(std::string_view message);

    // Field names, list indices and map keys on the way to the value being read.
    void push_field(std::string_view name);
    void push_index(std::size_t index);
    void push_key(std::string_view key);
    void pop();

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // What a lenient reading skipped or found missing, in reading order.
    const std::vector<std::string>& notes() const { return notes_; }
    const std::string& source() const { return source_; }

    // A short description of a JSON value for messages: its kind and, for scalars, the value.
    static std::string describe(const Json& value);

  private:
    bool allowed(std::string_view type) const;

    std::string source_;
    RecordReadOptions options_;
    std::string subject_;
    std::string path_;
    std::vector<std::size_t> marks_;
    std::string error_;
    std::vector<std::string> notes_;
};

}  // namespace eng
