// Shares the object names out among the patchworks so that every list and count comes out exact.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/contentgen/content_sources.h"
#include "tools/contentgen/patchwork_target.h"

namespace contentgen {

struct PlannedObject {
    const ObjectSource* source = nullptr;
    int instances = 1;  // 1 for a single
    bool multiple = false;
};

class NamePlanner {
  public:
    // How many names, over all patchworks, are a single in one and a multiple in another.
    static constexpr int NAMES_BOTH_KINDS = 119;

    // One plan per target, in the targets' order; nothing (logged) when the pictures cannot fill the counts.
    static std::optional<std::vector<std::vector<PlannedObject>>> plan(
        const std::vector<PatchworkTarget>& targets, const ContentSources& sources, std::uint64_t seed);
};

}  // namespace contentgen
