/*
 * Measures, amplifies and converts sound held in memory. Decode and ToOgg go through MemoryFile,
 * which lets libsndfile read and write a string by way of callbacks. Loudness runs each channel
 * through two Biquad filters and looks for the loudest window, while Peak and Amplify work on the
 * plain samples.
 */
#include "audio/wave.h"

#include <cmath>
#include <memory>
#include <numbers>

#include <sndfile.h>

namespace ct::bake {
namespace {

// The two stages of the K-weighting of ITU-R BS.1770, at our sample rate.
constexpr Biquad kHeadShelf{1.530841, -2.650980, 1.169079, -1.663655, 0.712595};
constexpr Biquad kRumbleCut{1, -2, 1, -1.989170, 0.989199};
constexpr double kOggQuality = 0.4;
constexpr size_t kSamplesPerWrite = 8192; // the encoder keeps each write on the stack

/// A file in memory, as libsndfile sees it.
struct MemoryFile {
    std::string Bytes;
    sf_count_t At = 0;

    static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }

    std::unique_ptr<SNDFILE, decltype(&sf_close)> Open(int mode, SF_INFO& info)
    {
        SF_VIRTUAL_IO io{.get_filelen = [](void* file) -> sf_count_t { return Of(file).Bytes.size(); },
            .seek = [](sf_count_t offset, int from, void* file) -> sf_count_t {
                auto& [bytes, at] = Of(file);
                return at = offset + (from == SEEK_SET ? 0 : from == SEEK_CUR ? at : bytes.size());
            },
            .read = [](void* to, sf_count_t count, void* file) -> sf_count_t {
                auto& [bytes, at] = Of(file);
                // copy() throws when it starts past the end, hence the min; at the end it gives 0,
                // which tells libsndfile that the data is over.
                count = bytes.copy(static_cast<char*>(to), count, std::min<size_t>(at, bytes.size()));
                at += count;
                return count;
            },
            .write = [](const void* from, sf_count_t count, void* file) -> sf_count_t {
                auto& [bytes, at] = Of(file);
                // Overwrites what is there and grows the string when the write runs past its end.
                bytes.replace(at, count, static_cast<const char*>(from), count);
                at += count;
                return count;
            },
            .tell = [](void* file) { return Of(file).At; }};
        // libsndfile keeps this pointer for its callbacks, so the MemoryFile must neither move nor
        // die before the handle is closed.
        SNDFILE* opened = sf_open_virtual(&io, mode, &info, this);
        if (!opened)
            Fail("{}", sf_strerror(nullptr));
        return {opened, sf_close};
    }
};

} // namespace

void Biquad::PassBand(double hertz, double sharpness)
{
    // The gain at hertz itself is 1. B1 is not set here and has to be 0, as it is by default; Z1
    // and Z2 are kept, so a running sound goes on.
    const double angle = 2 * std::numbers::pi * hertz / kSampleRate, width = std::sin(angle) / (2 * sharpness);
    B0 = width / (1 + width);
    B2 = -B0;
    A1 = -2 * std::cos(angle) / (1 + width);
    A2 = (1 - width) / (1 + width);
}

double Biquad::operator()(double in)
{
    const double out = B0 * in + Z1;
    // Z1 needs the Z2 of the sample before, so it has to be worked out first.
    Z1 = B1 * in - A1 * out + Z2;
    Z2 = B2 * in - A2 * out;
    return out;
}

double Wave::Peak() const
{
    // Needs at least one sample. A furthest swing of 0.5 gives about -6 dB, and pure silence minus
    // infinity.
    const auto [lowest, highest] = std::ranges::minmax(Samples);
    return 20 * std::log10(std::max(-lowest, highest));
}

double Wave::Loudness(double seconds) const
{
    std::vector<double> power(Samples.size() / Channels);
    for (int channel = 0; channel < Channels; ++channel) {
        Biquad shelf = kHeadShelf, cut = kRumbleCut;
        for (size_t frame = 0; frame < power.size(); ++frame)
            power[frame] += std::pow(cut(shelf(Samples[frame * Channels + channel])), 2) * 2 / Channels;
    }
    const size_t window = seconds * kSampleRate;
    double sum = 0, most = 0;
    for (size_t frame = 0; frame < power.size(); ++frame) {
        // The sum slides along: the new frame comes in and the one that leaves the window goes
        // out. A sound shorter than the window is still divided by the whole window, as if silence
        // followed it.
        sum += power[frame] - (frame >= window ? power[frame - window] : 0);
        most = std::max(most, sum);
    }
    return -0.691 + 10 * std::log10(most / window);
}

void Wave::Amplify(double decibels)
{
    const float gain = std::pow(10, decibels / 20);
    for (float& sample : Samples)
        sample *= gain;
}

std::string Wave::ToOgg() const
{
    MemoryFile file;
    SF_INFO info{.samplerate = kSampleRate, .channels = Channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    auto encoder = file.Open(SFM_WRITE, info);
    double quality = kOggQuality;
    sf_command(encoder.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // libsndfile takes whole frames only, so kSamplesPerWrite must be a multiple of Channels; 8192
    // suits mono and stereo.
    for (size_t at = 0; at < Samples.size(); at += kSamplesPerWrite)
        sf_write_float(encoder.get(), &Samples[at], std::min(kSamplesPerWrite, Samples.size() - at));
    // Closing the encoder writes the last pages into file.Bytes, so it has to come before the
    // move.
    encoder.reset();
    return std::move(file.Bytes);
}

Wave Wave::Decode(std::string bytes)
{
    MemoryFile file{std::move(bytes)};
    SF_INFO info{};
    const auto decoder = file.Open(SFM_READ, info);
    Wave wave{info.channels, std::vector<float>(info.frames * info.channels)};
    wave.Samples.resize(sf_read_float(decoder.get(), wave.Samples.data(), wave.Samples.size()));
    return wave;
}

} // namespace ct::bake
