// Writes one language's translations as CSV: a "key,text" header, then one quoted-where-needed row per key.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace contentgen {

class TranslationWriter {
  public:
    void add(std::string key, std::string text) { rows_.emplace_back(std::move(key), std::move(text)); }
    // False after a message naming the file.
    bool write(const std::filesystem::path& file) const;

    // One CSV field: quoted when it holds a comma, a quote or a line break, with quotes doubled.
    static std::string field(const std::string& text);

  private:
    std::vector<std::pair<std::string, std::string>> rows_;
};

}  // namespace contentgen
