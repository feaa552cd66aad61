/*
 * Bakes tunes and sound recipes into Ogg files and a table of measurements. Both sources become
 * pieces with a text, a target loudness and a function that makes the wave. Pieces are mastered in
 * parallel through a cache keyed by text and loudness; each result carries its own table row, so a
 * hit needs no decoding. Files of pieces that are gone are removed at the end.
 */
#include "audio/audio.h"

#include "audio/recipe.h"
#include "audio/tune.h"

#include <cmath>
#include <set>

namespace ct::bake {
namespace {

// The cache key knows the text but not the code, so a change to instruments or mastering goes
// unnoticed until this is raised.
constexpr int kSynthVersion = 1; // raise it when the same text should sound different
constexpr double kMusicLoudness = -23;
constexpr double kSoundWindow = 0.2; // about as long as the ear adds a sound up
constexpr double kHighestPeak = -3, kClipping = -0.5;

struct Piece {
    std::string Name;
    std::string Text;
    double Loudness = 0;
    bool IsMusic = false;
    std::function<Wave()> Make;
};

std::vector<Piece> ReadPieces(const fs::path& source)
{
    std::vector<Piece> pieces;
    for (const fs::path& file : FilesBelow(source, ".abc"))
        pieces.push_back({file.stem(), ReadFile(file), kMusicLoudness, true, [file] { return Perform(file); }});
    for (const fs::path& file : FilesBelow(source, ".sounds")) {
        for (const Recipe& recipe : ParseRecipes(ReadFile(file)))
            pieces.push_back({recipe.Name, recipe.Text, recipe.Loudness, false, [=] { return Synthesise(recipe); }});
    }
    return pieces;
}

/// A line of measurements, taken from the encoded file, and then that file.
std::string Master(const Piece& piece)
try {
    // Music is measured over its full length, a sound over a short window, so that silence around
    // a brief sound does not count against it.
    const auto loudness
        = [&](const Wave& wave) { return wave.Loudness(piece.IsMusic ? wave.Seconds() : kSoundWindow); };
    Wave wave = piece.Make();
    if (wave.Samples.empty() || !std::isfinite(loudness(wave)))
        Fail("it is silent");
    // The smaller gain wins. A sound at -20 with its peak at -6 and a target of -14 wants 6, but
    // the peak allows only 3, so it stays quieter than asked.
    wave.Amplify(std::min(piece.Loudness - loudness(wave), kHighestPeak - wave.Peak()));
    const std::string ogg = wave.ToOgg();
    // Lossy encoding shifts peaks, so the limit is checked, and the table filled, from what a
    // player will decode.
    const Wave heard = Wave::Decode(ogg);
    if (heard.Peak() > kClipping)
        Fail("it clips");
    return fmt::format("{:.3f}\t{:.1f}\t{:.1f}\n", heard.Seconds(), loudness(heard), heard.Peak()) + ogg;
} catch (const std::exception& error) {
    Fail("{}: {}", piece.Name, error.what());
}

} // namespace

void BakeAudio(const fs::path& source, const fs::path& folder)
{
    const std::vector<Piece> pieces = ReadPieces(source);
    std::set<std::string> names;
    // Names become file names, so duplicates have to be caught before parallel tasks could write
    // the same file.
    for (const Piece& piece : pieces) {
        if (!names.insert(piece.Name).second)
            Fail("two sounds are named {}", piece.Name);
    }

    // Each task writes only its own slot, which needs no lock and keeps the table in the order of
    // the pieces, whichever finishes first.
    std::vector<std::string> lines(pieces.size());
    InParallel(pieces.size(), [&](size_t i) {
        const Piece& piece = pieces[i];
        const std::string baked
            = Cached(fmt::format("{} {} {}", kSynthVersion, piece.Loudness, piece.Text), [&] { return Master(piece); });
        // The first newline ends the measurements; the Ogg data after it may contain more of them.
        const size_t oggStart = baked.find('\n') + 1;
        lines[i] = piece.Name + '\t' + baked.substr(0, oggStart);
        WriteFile(folder / (piece.Name + ".ogg"), std::string_view(baked).substr(oggStart));
    });

    std::string index = "name\tseconds\tloudness\tpeak\n";
    for (const std::string& line : lines)
        index += line;
    WriteFile(folder / "lengths.tsv", index);
    for (const fs::path& file : FilesBelow(folder, ".ogg")) {
        if (!names.contains(file.stem()))
            fs::remove(file);
    }
}

} // namespace ct::bake
