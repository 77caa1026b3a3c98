/*
 * Turns record files into shared records and back, around one map from path to weak pointer, so
 * that under Cache::USE a file whose record is still held is not read again. The content and user
 * loaders work out a path and pass it to load, which asks the map first, then hands the file's
 * text to RecordJson. Saving goes the other way and ends by putting the saved record in the same
 * map.
 */
#include "engine/data/record_file.h"

#include <map>

#include "engine/data/atomic_file.h"
#include "engine/data/file_text.h"
#include "engine/data/record_json.h"
#include "engine/data/user_data.h"
#include "engine/platform/content_root.h"

namespace eng {

namespace {

std::map<std::string, std::weak_ptr<Record>>& cache() {
    static std::map<std::string, std::weak_ptr<Record>> map;
    return map;
}

// Makes the path absolute and folds "." and ".." away, so "a/../b.json" and "b.json" share a key.
// This works on the path's text alone: links are not followed. If no absolute path can be formed,
// the path as given is used.
std::string cache_key(const std::filesystem::path& file) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(file, error);
    return (error ? file : absolute).lexically_normal().string();
}

}  // namespace

std::shared_ptr<Record> RecordFile::cached(const std::filesystem::path& file) {
    auto found = cache().find(cache_key(file));
    if (found == cache().end()) return nullptr;
    auto record = found->second.lock();
    // The last owner has let go, so the dead entry is dropped here, when the file is next asked
    // for.
    if (!record) cache().erase(found);
    return record;
}

std::shared_ptr<Record> RecordFile::load(const std::filesystem::path& file, Cache policy,
                                         const RecordReadOptions& options, std::vector<std::string>* notes) {
    if (policy == Cache::USE) {
        // A hit returns before the options are looked at and adds nothing to the notes.
        if (auto held = cached(file)) return held;
    }
    std::optional<std::string> text = FileText::read(file, options.max_bytes, "the record file");
    if (!text) return nullptr;
    auto record = RecordJson::from_text(*text, file.string(), options, notes);
    if (!record) return nullptr;
    if (policy == Cache::USE) {
        record->record_path_ = file.string();
        cache()[cache_key(file)] = record;
    }
    return record;
}

std::shared_ptr<Record> RecordFile::load_content(std::string_view path, Cache policy) {
    return load(content_file(path), policy);
}

std::shared_ptr<Record> RecordFile::load_user(std::string_view path, Cache policy) {
    auto file = UserData::resolve(path);
    return file ? load(*file, policy) : nullptr;
}

bool RecordFile::save(const std::shared_ptr<Record>& record, const std::filesystem::path& file) {
    if (!record) {
        logf("{}: no record to save", file.string());
        return false;
    }
    // The write comes first, so a failed one leaves the record's path and the cache as they were.
    if (!AtomicFile::write(file, RecordJson::to_text(*record))) return false;
    record->record_path_ = file.string();
    cache()[cache_key(file)] = record;
    return true;
}

bool RecordFile::save_user(const std::shared_ptr<Record>& record, std::string_view path) {
    auto file = UserData::resolve(path);
    if (!file) return false;
    std::error_code error;
    std::filesystem::create_directories(UserData::root(), error);
    return save(record, *file);
}

}  // namespace eng
