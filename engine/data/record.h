// Base of every typed record: a class whose saved fields are described in order for the record files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class RecordField;

class Record {
  public:
    virtual ~Record() = default;

    // The name written in the record's "type".
    virtual std::string_view type_name() const = 0;
    // The saved fields, in the order they are written and read.
    virtual const std::vector<RecordField>& fields() const = 0;

    // The file this record was read from or last saved to; empty for one that never met a file.
    const std::string& record_path() const { return record_path_; }

  private:
    friend class RecordFile;
    std::string record_path_;
};

}  // namespace eng
