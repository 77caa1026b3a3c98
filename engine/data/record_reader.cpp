/*
 * Builds a record from a JSON object: it checks the type name, creates the record, looks for
 * unknown fields, then lets each declared field read its own value. Fields holding lists, maps or
 * other records call back into the same reader, so the options, the path, the first error and the
 * notes are shared by the whole tree. The path grows and shrinks by paired push and pop calls, and
 * messages copy it at the moment they are made, so an error must be reported before its pop.
 */
#include "engine/data/record_reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/record.h"
#include "engine/data/record_field.h"
#include "engine/data/record_registry.h"

namespace eng {

RecordReader::RecordReader(std::string source, RecordReadOptions options, std::string subject)
    : source_(std::move(source)), options_(std::move(options)), subject_(std::move(subject)) {}

std::string RecordReader::describe(const Json& value) {
    // A text over 40 bytes keeps its first 37 and gains three dots, so it ends at 40. The quotes
    // added by dump count towards this.
    auto shorten = [](std::string text) { return text.size() > 40 ? text.substr(0, 37) + "..." : text; };
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Json::value_t::string:
            return "the text " + shorten(value.dump());
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "the number " + value.dump();
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "a map";
        default:
            return "an unreadable value";
    }
}

bool RecordReader::fail(std::string_view message) {
    // The path is empty at the outermost record, so the subject is left out there: "a.json:
    // unknown record type 'x'" against "a.json: field entries[2].progress: expected a number, got
    // null".
    if (error_.empty()) {
        error_ = path_.empty() ? fmt::format("{}: {}", source_, message)
                               : fmt::format("{}: {} {}: {}", source_, subject_, path_, message);
    }
    return false;
}

void RecordReader::note(std::string_view message) {
    notes_.push_back(path_.empty() ? fmt::format("{}: {}", source_, message)
                                   : fmt::format("{}: {} {}: {}", source_, subject_, path_, message));
}

bool RecordReader::expected(std::string_view what, const Json& got) {
    return fail(fmt::format("expected {}, got {}", what, describe(got)));
}

void RecordReader::push_field(std::string_view name) {
    // Remembers the old length so that pop can cut back to it. With "entries[2]" the mark is 10,
    // the path becomes "entries[2].progress", and pop resizes it to 10 again.
    marks_.push_back(path_.size());
    if (!path_.empty()) path_ += '.';
    path_ += name;
}

void RecordReader::push_index(std::size_t index) {
    marks_.push_back(path_.size());
    path_ += fmt::format("[{}]", index);
}

void RecordReader::push_key(std::string_view key) {
    marks_.push_back(path_.size());
    path_ += fmt::format("[\"{}\"]", key);
}

void RecordReader::pop() {
    // Needs a push still open, since back() on an empty vector is undefined.
    path_.resize(marks_.back());
    marks_.pop_back();
}

bool RecordReader::allowed(std::string_view type) const {
    const auto& list = options_.allowed_types;
    return list.empty() || std::find(list.begin(), list.end(), type) != list.end();
}

std::shared_ptr<Record> RecordReader::read_record(const Json& value, std::string_view declared_type,
                                                  const Factory& declared_factory) {
    if (!value.is_object()) {
        expected("a record (a map with a \"type\")", value);
        return nullptr;
    }
    auto type_entry = value.find("type");
    if (type_entry == value.end() || !type_entry->is_string()) {
        fail("a record without a \"type\" text");
        return nullptr;
    }
    const std::string& type = type_entry->get_ref<const std::string&>();
    // Checked before anything is created, so the factory of a refused type never runs. Nested
    // records pass through here as well and meet the same list.
    if (!allowed(type)) {
        fail(fmt::format("record type '{}' is not allowed here", type));
        return nullptr;
    }
    // The declared factory serves an exact match of the name only. Any other name, that of a
    // derived class included, must be in the registry; whether the result suits the field is for
    // the caller to check.
    std::shared_ptr<Record> record =
        declared_factory && type == declared_type ? declared_factory() : RecordRegistry::create(type);
    if (!record) {
        fail(fmt::format("unknown record type '{}'", type));
        return nullptr;
    }

    const auto& fields = record->fields();
    // Unknown fields are refused before any setter runs, so a rejected record has had no effects.
    for (const auto& entry : value.items()) {
        const std::string& key = entry.key();
        if (key == "type") continue;
        bool known =
            std::any_of(fields.begin(), fields.end(), [&](const RecordField& f) { return f.name() == key; });
        if (known) continue;
        if (!options_.lenient_fields) {
            fail(fmt::format("unknown field '{}' in a {} record", key, type));
            return nullptr;
        }
        push_field(key);
        note(fmt::format("unknown to a {} record; skipped", type));
        pop();
    }
    // Goes by the order of the declared fields, not that of the JSON, so setters run in the same
    // order however the file is arranged.
    for (const RecordField& field : fields) {
        auto item = value.find(field.name());
        // A missing field is no error in either mode: its setter is not called and the new
        // record's own value stays. Only a lenient reading notes it.
        if (item == value.end()) {
            if (options_.lenient_fields) {
                push_field(field.name());
                note(fmt::format("missing; taking the default {}", field.write(*record).dump()));
                pop();
            }
            continue;
        }
        push_field(field.name());
        bool ok = field.read(*record, *item, *this);
        // Popped before the result is looked at, so the path is also restored on failure. The
        // error already holds its own copy.
        pop();
        if (!ok) return nullptr;
    }
    return record;
}

}  // namespace eng
