/*
 * Keeps two maps in memory: the current texts and the texts as they stood at the last
 * synchronisation. The file is loaded on first use, and reads and writes then touch memory only.
 * synchronize reads the file again, compares the three versions key by key, writes the merged
 * result and announces the keys taken in from outside.
 */
#include "engine/platform/cloud_store.h"

#include "engine/core/log.h"
#include "engine/data/record_json.h"
#include "engine/data/user_data.h"
#include "engine/platform/project_settings.h"

namespace eng {

namespace {

// The store file's texts, or an empty map when there is no file yet; a broken file is logged and ignored.
Json read_store_file() {
    if (!UserData::exists(CloudStore::STORE_FILE)) return Json::object();
    auto text = UserData::read_text(CloudStore::STORE_FILE);
    Json json;
    if (!text || !RecordJson::parse(*text, CloudStore::STORE_FILE, json)) return Json::object();
    if (!json.is_object()) {
        logf("{}: expected a map of keys to texts", CloudStore::STORE_FILE);
        return Json::object();
    }
    Json texts = Json::object();
    for (const auto& [key, value] : json.items()) {
        // Other value types are dropped because text_of asks for a string, and the JSON library
        // throws on anything else.
        if (value.is_string()) texts[key] = value;
    }
    return texts;
}

std::string text_of(const Json& map, const std::string& key) {
    auto found = map.find(key);
    return found != map.end() ? found->get<std::string>() : std::string();
}

}  // namespace

CloudStore& CloudStore::instance() {
    static CloudStore store;
    return store;
}

bool CloudStore::is_available() const {
    // A negative override means none is set, so the project setting decides.
    if (available_override_ >= 0) return available_override_ == 1;
    return ProjectSettings::current().cloud_store_enabled;
}

void CloudStore::set_available(bool available) { available_override_ = available ? 1 : 0; }

void CloudStore::reset() {
    // The file is left alone; the next access loads it again.
    available_override_ = -1;
    opened_ = false;
    texts_ = Json::object();
    synced_ = Json::object();
}

void CloudStore::open_if_needed() {
    if (opened_) return;
    opened_ = true;
    texts_ = read_store_file();
    // Equal maps mean that no key counts as changed here yet.
    synced_ = texts_;
}

std::string CloudStore::get_string(std::string_view key) {
    if (!is_available()) return {};
    open_if_needed();
    return text_of(texts_, std::string(key));
}

void CloudStore::set_string(std::string_view key, std::string_view text) {
    if (!is_available()) {
        logf("CloudStore: not available, {} not stored", key);
        return;
    }
    open_if_needed();
    texts_[std::string(key)] = std::string(text);
}

bool CloudStore::synchronize() {
    if (!is_available()) return false;
    open_if_needed();
    Json disk = read_store_file();
    std::vector<std::string> outside;
    // A key set here since the last synchronisation wins; otherwise what another copy wrote is taken in.
    for (const auto& [key, value] : disk.items()) {
        // If the last synchronised text was "a", memory holds "b" and the file "c", then "b" wins.
        // If memory still holds "a", "c" is taken in and announced. A missing key compares as an
        // empty text.
        bool changed_here = text_of(texts_, key) != text_of(synced_, key);
        if (!changed_here && text_of(synced_, key) != value.get<std::string>()) {
            texts_[key] = value;
            outside.push_back(key);
        }
    }
    // Memory now holds the winner for the keys compared above, so it can overwrite the file's
    // copy.
    for (const auto& [key, value] : texts_.items()) disk[key] = value;
    if (!UserData::make_dir("nosync") || !UserData::write_text(STORE_FILE, disk.dump(2))) return false;
    texts_ = disk;
    synced_ = disk;
    // Emitted after both maps are updated, so listeners that call get_string read the new texts.
    if (!outside.empty()) changed.emit(outside, SERVER_CHANGE);
    return true;
}

void CloudStore::deliver_outside_change(const std::vector<std::pair<std::string, std::string>>& texts,
                                        int reason) {
    open_if_needed();
    std::vector<std::string> keys;
    for (const auto& [key, text] : texts) {
        texts_[key] = text;
        // Updating both maps keeps a delivered text from counting as a local change at the next
        // synchronisation.
        synced_[key] = text;
        keys.push_back(key);
    }
    changed.emit(keys, reason);
}

}  // namespace eng
