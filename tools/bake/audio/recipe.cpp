/*
 * Reads sound recipes and turns them into waves. ParseRecipes cuts the text into one recipe per
 * "sound" line, with the layer lines below it; Synthesise plays each layer's notes into a shared
 * wave and then adds the room. One Dice, new for each recipe, supplies the chance in notes, noise
 * and reflections, so a recipe sounds the same whatever surrounds it, but a changed order of rolls
 * alters all that follows.
 */
#include "audio/recipe.h"

#include "audio/instruments.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace ct::bake {
namespace {

constexpr double kRoomSeconds = 0.45;

std::vector<std::string> Split(const std::string& text, char separator)
{
    // getline yields no empty part after a final separator, so a text ending in a newline gives no
    // empty last line. Empty parts in the middle are kept.
    std::istringstream in(text);
    std::vector<std::string> parts;
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

double Number(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc{} || end != text.end())
        Fail("\"{}\" is not a number", text);
    return value;
}

/// "440", "A4" or "F#5".
double Hertz(std::string_view pitch)
{
    // The position in this string is the number of semitones above C, with blanks for the sharps:
    // C is 0, F 5, A 9.
    const size_t step = std::string_view("C D EF G A B").find(pitch.substr(0, 1));
    if (pitch.size() < 2 || step == pitch.npos)
        return Number(pitch);
    const bool isSharp = pitch[1] == '#';
    // A4 has step 9 and octave 4, so 440. F#5 gives 440 * 2^(1 + (5 + 1 - 9) / 12), about 740.
    return 440 * std::exp2(Number(pitch.substr(1 + isSharp)) - 4 + (step + isSharp - 9.0) / 12);
}

/// The key=value words that end a line.
class Options {
public:
    Options(const std::vector<std::string>& words, size_t first)
    {
        for (size_t i = first; i < words.size(); ++i) {
            const size_t equals = words[i].find('=');
            // A word without "=" becomes its own value, since npos + 1 wraps to 0. A repeated key
            // keeps the last value.
            values[words[i].substr(0, equals)] = words[i].substr(equals + 1);
        }
    }

    std::string TakeText(const std::string& key, const std::string& otherwise)
    {
        // Taking an option removes it, so what is left for ExpectNoMore is unknown. That check
        // therefore belongs after the last Take.
        const auto found = values.extract(key);
        return found ? found.mapped() : otherwise;
    }
    double Take(const std::string& key, double otherwise) { return Number(TakeText(key, std::to_string(otherwise))); }

    void ExpectNoMore() const
    {
        if (!values.empty())
            Fail("there is no option \"{}\"", values.begin()->first);
    }

private:
    std::map<std::string, std::string> values;
};

void Mix(Wave& wave, const std::vector<float>& samples, double atSeconds, double gain)
{
    // Scatter can push a start below zero, so it is clamped. The wave only ever grows, and samples
    // must not be the wave's own, as resizing could move them.
    const size_t first = std::max(0.0, atSeconds) * kSampleRate;
    wave.Samples.resize(std::max(wave.Samples.size(), first + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i)
        wave.Samples[first + i] += samples[i] * gain;
}

void AddLayer(Wave& wave, const std::vector<std::string>& words, Dice& dice)
{
    if (words.size() < 2)
        Fail("a layer needs an instrument and its pitches");
    // Commas separate successive notes and ">" the stops of a glide: "C5>G5,E5" with every=0.1 is
    // a glide at 0 and an E5 at 0.1 seconds. If times exceeds the number of pitches, they start
    // over.
    const std::vector<std::string> pitches = Split(words[1], ',');
    Options options(words, 2);
    Note note{.Instrument = words[0],
        .Seconds = options.Take("for", 0.2),
        .Attack = options.Take("attack", 0.003),
        .Decay = options.Take("decay", 5),
        .Sharpness = options.Take("q", 1.5),
        .Vowels = options.TakeText("vowels", "a")};
    const double start = options.Take("at", 0), every = options.Take("every", 0), gain = options.Take("gain", 1);
    const double times = options.Take("times", pitches.size()), scatter = options.Take("scatter", 0);
    options.ExpectNoMore();
    for (int i = 0; i < times; ++i) {
        // Scatter 0.1 detunes by up to a twentieth of an octave, about 3.5 percent, shifts the
        // start by up to a tenth of every, and varies the strength by 5 percent.
        const double detune = std::exp2(scatter * dice.Roll() / 2);
        note.Glide.clear();
        for (const std::string& pitch : Split(pitches[i % pitches.size()], '>'))
            note.Glide.push_back(Hertz(pitch) * detune);
        const double at = start + every * (i + scatter * dice.Roll());
        const double strength = 1 + scatter * dice.Roll() / 2;
        Mix(wave, Play(note, dice), at, gain * strength);
    }
}

/// A handful of ever fainter reflections, which die away within the time added for them.
void AddRoom(Wave& wave, double amount, Dice& dice)
{
    constexpr int kReflections = 48;
    // Reflections are made from a copy, so they do not reflect each other.
    const std::vector<float> dry = wave.Samples;
    for (int i = 1; i <= kReflections; ++i) {
        // They come about 9 ms apart, each shifted by up to half a step, as even spacing would
        // ring like a tone. By the last one exp(-5) has brought them below 1 percent.
        const double part = (i + dice.Roll() / 2) / kReflections;
        Mix(wave, dry, part * kRoomSeconds, amount * std::exp(-5 * part) * (i % 2 ? 0.5 : -0.5));
    }
}

} // namespace

std::vector<Recipe> ParseRecipes(const std::string& text)
{
    std::vector<Recipe> recipes;
    for (const std::string& line : Split(text, '\n')) {
        const std::vector<std::string> words = Words(line);
        // Blank lines and comments stay out of the recipe's text, so editing them does not cause a
        // rebake.
        if (words.empty() || words[0].starts_with('#'))
            continue;
        if (words[0] == "sound" && words.size() >= 3)
            recipes.push_back({words[1], Number(words[2])});
        if (recipes.empty())
            Fail("\"{}\" comes before the first sound", line);
        // The "sound" line itself goes in too. Synthesise counts on it as the first line, and the
        // text is thus never empty.
        recipes.back().Text += line + '\n';
    }
    return recipes;
}

Wave Synthesise(const Recipe& recipe)
{
    const std::vector<std::string> lines = Split(recipe.Text, '\n');
    Wave wave;
    Dice dice;
    for (size_t i = 1; i < lines.size(); ++i)
        AddLayer(wave, Words(lines[i]), dice);
    // The first three words are "sound", the name and the loudness; options follow. The room comes
    // after the layers so that it reflects all of them.
    Options options(Words(lines.front()), 3);
    if (const double room = options.Take("room", 0); room > 0)
        AddRoom(wave, room, dice);
    options.ExpectNoMore();
    return wave;
}

} // namespace ct::bake
