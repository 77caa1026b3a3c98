// The recipes of the game's sound effects, and their rendering to mono samples.
#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/voice.h"

namespace soundgen {

struct EffectRecipe {
    std::string name;  // the file's base name
    // What the game plays it as: "key" (the sound table, under `name`), "found", "found_final" or "miss".
    std::string role;
    double seconds = 0.0;  // at least; longer when a voice rings on past it
    double peak = 0.8;     // linear peak after normalising
    std::vector<Voice> voices;
};

class EffectLibrary {
  public:
    static std::vector<EffectRecipe> recipes();
    static std::vector<float> render(const EffectRecipe& recipe, int rate);
};

}  // namespace soundgen
