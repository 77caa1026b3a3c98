/*
 * Moves records between objects, JSON values and text. Writing walks the record's declared fields
 * and lets each one convert itself; reading checks the text's size, parses it and gives the value
 * to a fresh RecordReader, whose single error or list of notes is then logged. Nested records come
 * back into to_json through their field's writer, so one call writes the whole tree.
 */
#include "engine/data/record_json.h"

#include <string>

#include "engine/core/log.h"
#include "engine/data/record.h"
#include "engine/data/record_field.h"

namespace eng {

namespace {

// Only collects the first syntax error; the text is parsed for real by the DOM parser.
struct ErrorFinder : nlohmann::json_sax<Json> {
    std::string message;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        message = error.what();
        return false;
    }
};

}  // namespace

Json RecordJson::to_json(const Record& record) {
    Json out = Json::object();
    // The type goes in first because the reader needs it to choose the class. The name is taken: a
    // field called "type" would overwrite this entry.
    out["type"] = std::string(record.type_name());
    for (const RecordField& field : record.fields()) out[field.name()] = field.write(record);
    return out;
}

std::string RecordJson::to_text(const Record& record) { return to_json(record).dump(2) + "\n"; }

bool RecordJson::parse(std::string_view text, std::string_view source, Json& out) {
    // With exceptions turned off a syntax error gives a discarded value and no reason, so the text
    // is run through a second time, on failure only, to find the message.
    out = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!out.is_discarded()) return true;
    ErrorFinder finder;
    // The last argument makes the parser read to the end of the text, so anything left after the
    // first value counts as an error too.
    Json::sax_parse(text.begin(), text.end(), &finder, nlohmann::detail::input_format_t::json, true);
    std::string reason = finder.message;
    // nlohmann's text reads "[json.exception.parse_error.101] parse error at line 2, column 5: ...".
    auto at = reason.find("parse error at ");
    if (at != std::string::npos) reason = reason.substr(at + 15);
    logf("{}: not valid JSON: {}", source, reason.empty() ? "unreadable text" : reason);
    return false;
}

std::shared_ptr<Record> RecordJson::from_json(const Json& value, std::string_view source,
                                              const RecordReadOptions& options,
                                              std::vector<std::string>* notes) {
    RecordReader reader(std::string(source), options);
    auto record = reader.read_record(value);
    if (!record) {
        log(reader.error());
        return nullptr;
    }
    for (const std::string& line : reader.notes()) log(line);
    // Notes are added behind what the caller's list already holds. A refused record returns
    // earlier, so its notes are neither logged nor passed on.
    if (notes) notes->insert(notes->end(), reader.notes().begin(), reader.notes().end());
    return record;
}

std::shared_ptr<Record> RecordJson::from_text(std::string_view text, std::string_view source,
                                              const RecordReadOptions& options,
                                              std::vector<std::string>* notes) {
    // A text of exactly the limit still passes, and 0 turns the check off.
    if (options.max_bytes && text.size() > options.max_bytes) {
        logf("{}: text of {} bytes is over the limit of {}", source, text.size(), options.max_bytes);
        return nullptr;
    }
    Json value;
    if (!parse(text, source, value)) return nullptr;
    return from_json(value, source, options, notes);
}

}  // namespace eng
