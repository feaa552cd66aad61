#pragma once

#include "support.h"

namespace ct::bake {

constexpr int kSampleRate = 44100;

/// One second-order filter section.
struct Biquad {
    double B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0;
    double Z1 = 0, Z2 = 0;

    /// Makes it a band-pass; it may be retuned while it runs.
    void PassBand(double hertz, double sharpness);
    double operator()(double in);
};

struct Wave {
    int Channels = 1;
    std::vector<float> Samples; ///< Interleaved.

    double Seconds() const { return double(Samples.size()) / Channels / kSampleRate; }
    /// In decibels below full scale.
    double Peak() const;
    /// Of the loudest stretch of that length, weighted as the ear hears (LUFS); mono counts as on both speakers.
    double Loudness(double seconds) const;
    void Amplify(double decibels);

    std::string ToOgg() const;
    /// Reads Ogg or WAV.
    static Wave Decode(std::string bytes);
};

} // namespace ct::bake
