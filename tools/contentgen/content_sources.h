// The generator's inputs: the picture list, the Twemoji SVGs, our own art and the CLDR names.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace contentgen {

// One object that a collage can show.
struct ObjectSource {
    std::string name;                                 // upper case, also the translation key
    std::filesystem::path svg;                        // the picture
    std::string namesake_of;                          // the patchwork id when this is a namesake, else ""
    std::map<std::string, std::string> translations;  // locale -> text; empty for namesakes (hand-written)
};

class ContentSources {
  public:
    // The locales the game ships and the CLDR folder each one's names come from.
    static const std::vector<std::pair<std::string, std::string>>& locales();

    // Reads everything; on a missing or broken source logs what and where, and gives nothing.
    static std::optional<ContentSources> load(const std::filesystem::path& node_modules,
                                              const std::filesystem::path& art_dir,
                                              const std::filesystem::path& object_list);

    const std::vector<ObjectSource>& objects() const { return objects_; }
    // The namesake of a patchwork, or null.
    const ObjectSource* namesake(const std::string& patchwork_id) const;
    // The pinned versions of the two packages, for the credits.
    const std::string& twemoji_version() const { return twemoji_version_; }
    const std::string& cldr_version() const { return cldr_version_; }

  private:
    std::vector<ObjectSource> objects_;
    std::string twemoji_version_;
    std::string cldr_version_;
};

}  // namespace contentgen
