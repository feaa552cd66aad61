/*
 * Synthesises single notes. Play picks a timbre, a closure that may hold filter state, and calls
 * it once per sample in order, with the place in the note, the current pitch and the phase so far.
 * It then shapes the result with attack, release and decay, so the timbres themselves deal only
 * with the sound's colour.
 */
#include "audio/instruments.h"

#include "audio/wave.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace ct::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPartial = 12000;

// Ratio multiplies the note's pitch. ExtraDecay comes on top of the note's own decay and runs over
// the length of the note, not over seconds.
struct Overtone {
    double Ratio, Strength, ExtraDecay;
};

// Struck keeps a reference to one of these lists, so they must outlive every timbre.
const std::map<std::string, std::vector<Overtone>> kOvertones{
    {"sine", {{1, 1, 0}}},
    {"wood", {{1, 1, 0}, {3.93, 0.3, 14}, {9.2, 0.08, 30}}},
    {"bell", {{1, 1, 0}, {2, 0.2, 2}, {2.76, 0.22, 5}, {5.4, 0.08, 10}}},
    {"coin", {{1, 1, 0}, {1.47, 0.6, 1}, {2.09, 0.45, 3}, {2.56, 0.3, 4}}},
    {"pluck", {{1, 1, 0}, {2, 0.5, 2}, {3, 0.3, 5}, {4, 0.15, 8}, {5, 0.08, 12}}},
    {"horn", {{1, 1, 0}, {2, 0.7, 0}, {3, 0.5, 0.3}, {4, 0.3, 0.8}, {5, 0.16, 1.2}, {6, 0.08, 2}}},
};

// Three resonances in hertz for each vowel, one for each filter in Voice.
const std::map<char, std::array<double, 3>> kFormants{
    {'a', {850, 1300, 2800}},
    {'e', {520, 2050, 2750}},
    {'i', {330, 2500, 3200}},
    {'o', {520, 900, 2700}},
    {'u', {350, 780, 2500}},
    {'m', {260, 400, 900}},
};

/// The value that far (0 to 1) along evenly spaced stops.
double Along(const std::vector<double>& stops, double part)
{
    // For stops 400, 800, 600 and part 0.75, at is 1.5, halfway from 800 to 600, so 700. A single
    // stop stays constant; there must be at least one.
    const double at = part * (stops.size() - 1);
    const size_t before = at;
    return std::lerp(stops.at(before), stops[std::min(before + 1, stops.size() - 1)], at - before);
}

/// The sample that far along the note, given its pitch and the turns its fundamental has made.
using Timbre = std::function<double(double part, double hertz, double turns)>;

Timbre Struck(const std::vector<Overtone>& overtones)
{
    return [&overtones](double part, double hertz, double turns) {
        double sum = 0;
        for (const auto [ratio, strength, extraDecay] : overtones) {
            if (hertz * ratio < kHighestPartial)
                sum += strength * std::exp(-extraDecay * part) * std::sin(kTurn * turns * ratio);
        }
        return sum;
    };
}

// The closure refers to the note and the dice, so it must not outlive them. The two filters are
// its own, hence mutable; running the noise through both cuts off more steeply what lies outside
// the band.
Timbre Noise(const Note& note, Dice& dice)
{
    return [&, band = Biquad(), again = Biquad()](double, double hertz, double) mutable {
        band.PassBand(hertz, note.Sharpness);
        again.PassBand(hertz, note.Sharpness);
        // A narrow band lets less through; this keeps all of them about as loud as a tone.
        return again(band(dice.Roll())) * std::sqrt(kSampleRate * note.Sharpness / hertz);
    };
}

Timbre Voice(const Note& note)
{
    std::array<std::vector<double>, 3> paths;
    for (const char vowel : note.Vowels) {
        if (!kFormants.contains(vowel))
            Fail("there is no vowel '{}'", vowel);
        for (size_t i = 0; i < paths.size(); ++i)
            paths[i].push_back(kFormants.at(vowel)[i]);
    }
    return [paths, throat = std::array<Biquad, 3>()](double part, double hertz, double turns) mutable {
        double buzz = 0;
        // Harmonics at 1/n strength make a sawtooth, rich enough for the filters to carve vowels
        // from. At 200 Hz the sum stops at the 29th, 5800 Hz.
        for (int harmonic = 1; harmonic * hertz < kHighestPartial / 2; ++harmonic)
            buzz += std::sin(kTurn * turns * harmonic) / harmonic;
        double sum = 0.25 * std::sin(kTurn * turns);
        for (size_t i = 0; i < throat.size(); ++i) {
            // The vowels are spread evenly over the note, so "ao" slides from one to the other.
            // The three bands are weighted 2, 1 and 2/3.
            throat[i].PassBand(Along(paths[i], part), 6);
            sum += throat[i](buzz) * 2 / (i + 1);
        }
        return sum;
    };
}

Timbre TimbreOf(const Note& note, Dice& dice)
{
    if (note.Instrument == "noise")
        return Noise(note, dice);
    if (note.Instrument == "voice")
        return Voice(note);
    if (!kOvertones.contains(note.Instrument))
        Fail("there is no instrument \"{}\"", note.Instrument);
    return Struck(kOvertones.at(note.Instrument));
}

} // namespace

std::vector<float> Play(const Note& note, Dice& dice)
{
    constexpr double kReleasePart = 0.2;
    const Timbre timbre = TimbreOf(note, dice);
    std::vector<float> samples(note.Seconds * kSampleRate);
    double turns = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double part = double(i) / samples.size(), hertz = Along(note.Glide, part);
        // The lowest of full volume, attack and release holds. The release takes the last fifth:
        // at part 0.9 it gives 0.1 / 0.2 = 0.5.
        const double edges = std::min({1.0, (i + 1) / (note.Attack * kSampleRate), (1 - part) / kReleasePart});
        samples[i] = timbre(part, hertz, turns) * edges * std::exp(-note.Decay * part);
        // Phase is summed up step by step. Multiplying the current pitch by the elapsed time would
        // bend the pitch wrongly during a glide.
        turns += hertz / kSampleRate;
    }
    return samples;
}

} // namespace ct::bake
