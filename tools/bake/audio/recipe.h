#pragma once

#include "audio/wave.h"

namespace ct::bake {

/// One "sound" line and the layers below it. docs/sound.md has the words.
struct Recipe {
    std::string Name;
    double Loudness = 0;
    std::string Text;
};

std::vector<Recipe> ParseRecipes(const std::string& text);
Wave Synthesise(const Recipe& recipe);

} // namespace ct::bake
