/*
 * Finds the CSV files below the translations folder, groups them by locale and keeps the texts of
 * one locale in memory. load fills the file list and then calls set_locale, which maps the wanted
 * locale to one that has files and has read_texts fill the table. Lookups only consult that table,
 * and a key without a text stands for itself.
 */
#include "engine/data/translations.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/data/csv_reader.h"
#include "engine/data/locale_code.h"

namespace eng {

Translations& Translations::instance() {
    static Translations service;
    return service;
}

std::string Translations::system_locale() { return LocaleCode::system(); }

std::string Translations::system_language() { return LocaleCode::language(LocaleCode::system()); }

void Translations::load(const std::filesystem::path& content_root) {
    root_ = content_root;
    files_.clear();
    available_.clear();
    std::error_code error;
    std::filesystem::path folder = content_root / "translations";
    if (std::filesystem::is_directory(folder, error)) {
        // With the error_code forms an unreadable folder ends the scan instead of throwing; files
        // found before it still count.
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file() || it->path().extension() != ".csv") continue;
            // The file name without its extension is the locale: translations/menu/de.csv goes
            // under "de", stored relative to the content root.
            files_[it->path().stem().string()].push_back(it->path().lexically_relative(content_root));
        }
    }
    if (files_.empty()) logf("{}: no translation files", folder.string());
    for (auto& [locale, paths] : files_) {
        // Directory order is unspecified, and read_texts keeps the first text of a repeated key,
        // so sorting makes the winner the same on each run.
        std::sort(paths.begin(), paths.end());
        available_.push_back(locale);
    }
    std::sort(available_.begin(), available_.end());
    // Emptied so that set_locale reads the files again even when a second load ends at the same
    // locale.
    resolved_.clear();
    texts_.clear();
    set_locale(system_locale());
}

bool Translations::ships(std::string_view locale) const {
    const std::string code = LocaleCode::normalize(locale);
    const std::string resolved = LocaleCode::resolve(code, available_);
    return !resolved.empty() && LocaleCode::language(resolved) == LocaleCode::language(code);
}

void Translations::set_locale(std::string_view locale) {
    locale_ = LocaleCode::normalize(locale);
    std::string resolved = LocaleCode::resolve(locale_, available_);
    // Two locales served by the same file share its texts, so switching between them reads
    // nothing.
    if (resolved != resolved_ || texts_.empty()) {
        resolved_ = resolved;
        read_texts();
    }
    // Emitted last, so listeners that translate already get the new texts; it also fires when the
    // locale stays the same.
    locale_changed.emit(locale_);
}

void Translations::read_texts() {
    texts_.clear();
    auto found = files_.find(resolved_);
    if (found == files_.end()) return;
    // Every folder that translates into some locale should also translate into this one.
    std::set<std::filesystem::path> folders, translated;
    for (const auto& [locale, paths] : files_) {
        for (const auto& path : paths) folders.insert(path.parent_path());
    }
    for (const auto& path : found->second) translated.insert(path.parent_path());
    // If menu has de.csv and en.csv but shop only en.csv, choosing "de" logs
    // translations/shop/de.csv as missing.
    for (const auto& folder : folders) {
        if (translated.count(folder) == 0) {
            logf("{}: missing; the texts it would hold show as their keys",
                 (folder / (resolved_ + ".csv")).generic_string());
        }
    }
    std::unordered_map<std::string, std::string> first_file;
    for (const auto& path : found->second) {
        const std::string name = path.generic_string();
        std::ifstream in(root_ / path, std::ios::binary);
        if (!in) {
            logf("{}: cannot be read; the texts it holds show as their keys", name);
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<CsvReader::Row> rows;
        std::string error;
        // A malformed row stops that file there; the rows above it still count.
        if (!CsvReader::parse(text.str(), rows, error)) logf("{}: {}", name, error);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            // The heading is optional and only skipped as the first row; further down, "key" would
            // be an ordinary key.
            if (i == 0 && row.fields.size() == 2 && row.fields[0] == "key" && row.fields[1] == "text")
                continue;
            if (row.fields.size() != 2) {
                logf("{}:{}: expected two fields, key and text, found {}", name, row.line, row.fields.size());
                continue;
            }
            // try_emplace leaves an existing text alone, so the first file wins and the repeat is
            // only logged.
            auto [slot, added] = texts_.try_emplace(row.fields[0], row.fields[1]);
            if (added) {
                first_file[row.fields[0]] = name;
            } else {
                logf("{}:{}: key {} is already given in {}", name, row.line, row.fields[0],
                     first_file[row.fields[0]]);
            }
        }
    }
}

std::string Translations::translate(std::string_view key) const {
    auto found = texts_.find(std::string(key));
    return found == texts_.end() ? std::string(key) : found->second;
}

bool Translations::has_translation(std::string_view key) const { return texts_.count(std::string(key)) > 0; }

// Goes by the texts on show: a right-to-left locale that falls back to English files is laid out
// left to right.
bool Translations::is_rtl() const { return LocaleCode::is_rtl(resolved_.empty() ? locale_ : resolved_); }

}  // namespace eng
