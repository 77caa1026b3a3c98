/*
 * Renders the stored key and text rows as CSV with CRLF line ends, in the order they were added,
 * so a key added twice keeps both rows.
 */
#include "tools/contentgen/translation_writer.h"

#include <fstream>

#include "engine/core/log.h"

namespace contentgen {

std::string TranslationWriter::field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        // An inner quote is written twice: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

bool TranslationWriter::write(const std::filesystem::path& file) const {
    // Binary mode stops Windows from turning \r\n into \r\r\n.
    std::ofstream out(file, std::ios::binary);
    out << "key,text\r\n";
    for (const auto& [key, text] : rows_) out << field(key) << ',' << field(text) << "\r\n";
    if (!out) {
        eng::logf("contentgen: cannot write {}", file.string());
        return false;
    }
    return true;
}

}  // namespace contentgen
