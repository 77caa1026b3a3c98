// A content table: named constants ("NAME: type = value") read from a text file of the content root.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace eng {

class ContentTable {
  public:
    // Reads a table by content path; null after a message naming the file, line and what was expected.
    static std::shared_ptr<ContentTable> load(std::string_view content_path);
    // As load, but a missing file is null without a message, for callers that report it their own way.
    static std::shared_ptr<ContentTable> load_if_present(std::string_view content_path);
    // Parses table text; `source` names it in messages.
    static std::shared_ptr<ContentTable> parse(std::string_view text, std::string_view source);

    const std::string& source() const { return source_; }
    // The constants' names in file order.
    std::vector<std::string> names() const;
    bool has(std::string_view name) const;
    // The declared type ("list", "real", "int") or "" when none was declared; "" also for a missing name.
    std::string_view declared_type(std::string_view name) const;
    // The line where the constant is declared, 0 when missing.
    int line_of(std::string_view name) const;

    // The value as it stands, or null without a message.
    const Json* find(std::string_view name) const;
    // Typed reads: a missing constant or one of another kind logs "<file>:<line>: ..." and gives null or
    // nothing.
    const Json* get_list(std::string_view name) const;
    const Json* get_map(std::string_view name) const;
    std::optional<double> get_number(std::string_view name) const;
    std::optional<std::int64_t> get_int(std::string_view name) const;
    std::optional<std::string> get_text(std::string_view name) const;

    struct Constant {
        std::string name;
        std::string type;
        Json value;
        int line = 0;
    };
    const std::vector<Constant>& constants() const { return constants_; }

  private:
    const Constant* lookup(std::string_view name) const;
    const Json* typed(std::string_view name, bool (*is_kind)(const Json&), std::string_view kind) const;

    std::string source_;
    std::vector<Constant> constants_;
};

}  // namespace eng
