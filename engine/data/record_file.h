// Reads and saves record files, keeping a cache of the records still held by someone.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/data/record.h"
#include "engine/data/record_reader.h"
#include "engine/data/record_registry.h"

namespace eng {

class RecordFile {
  public:
    // USE: a file whose record is still held yields that same record. BYPASS: always a new record, not
    // cached.
    enum class Cache { USE, BYPASS };

    // Reads the record at a file path; null (logged, naming the file) when it is missing, not a regular
    // file, over the options' byte cap or malformed. `notes` gets what a lenient reading passed over.
    static std::shared_ptr<Record> load(const std::filesystem::path& file, Cache cache = Cache::USE,
                                        const RecordReadOptions& options = {},
                                        std::vector<std::string>* notes = nullptr);
    // Content paths are relative to the content root; user paths to the user-data folder.
    static std::shared_ptr<Record> load_content(std::string_view path, Cache cache = Cache::USE);
    static std::shared_ptr<Record> load_user(std::string_view path, Cache cache = Cache::USE);

    // The record as a T, or null with a message when the file holds another type.
    template <class T>
    static std::shared_ptr<T> as(const std::shared_ptr<Record>& record, std::string_view path) {
        if (!record) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(record);
        if (!typed) logf("{}: holds a {} record, expected {}", path, record->type_name(), T::TYPE);
        return typed;
    }
    // Typed reads register T first, so a type that code only ever reads is known by name.
    template <class T>
    static std::shared_ptr<T> load_content_as(std::string_view path, Cache cache = Cache::USE) {
        RecordRegistry::add<T>();
        return as<T>(load_content(path, cache), path);
    }
    template <class T>
    static std::shared_ptr<T> load_user_as(std::string_view path, Cache cache = Cache::USE) {
        RecordRegistry::add<T>();
        return as<T>(load_user(path, cache), path);
    }

    // Writes the record atomically; afterwards reading that file with the cache yields this record.
    static bool save(const std::shared_ptr<Record>& record, const std::filesystem::path& file);
    static bool save_user(const std::shared_ptr<Record>& record, std::string_view path);

    // The held record cached for a file, if any.
    static std::shared_ptr<Record> cached(const std::filesystem::path& file);
};

}  // namespace eng
