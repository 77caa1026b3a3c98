// Makes the sprite ids of one patchwork: unique, in the "g", "path" and "Group_" forms with digit groups.
#pragma once

#include <random>
#include <set>
#include <string>

namespace contentgen {

class SpriteIdMaker {
  public:
    explicit SpriteIdMaker(std::mt19937_64& rng) : rng_(rng) {}
    // A new id, different from every one this maker gave before.
    std::string next();

  private:
    std::mt19937_64& rng_;
    std::set<std::string> given_;
};

}  // namespace contentgen
