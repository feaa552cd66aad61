#pragma once

#include <random>
#include <string>
#include <vector>

namespace ct::bake {

/// Rolls from -1 to 1, the same in every bake.
class Dice {
public:
    double Roll() { return 2.0 * engine() / engine.max() - 1; }

private:
    std::mt19937 engine;
};

struct Note {
    std::string Instrument;
    std::vector<double> Glide; ///< The pitches it passes through, in hertz.
    double Seconds = 0;
    double Attack = 0;
    double Decay = 0; ///< It ends e^Decay times fainter than it began.
    double Sharpness = 0; ///< Of a noise's band.
    std::string Vowels; ///< What a voice passes through.
};

std::vector<float> Play(const Note& note, Dice& dice);

} // namespace ct::bake
