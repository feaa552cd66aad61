/*
 * Turns an ABC tune into a looping Wave with two outside programs that work in a scratch folder:
 * abc2midi writes a MIDI file and fluidsynth renders it to a WAV. The length of the loop is
 * counted from the MIDI file, because the rendered sound also holds the ringing after the last
 * note. Perform then adds what lies beyond that length to the start and cuts it off.
 */
#include "audio/tune.h"

#include <cmath>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ct::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct ScratchFolder {
    ScratchFolder()
    {
        std::string pattern = fs::temp_directory_path() / "bake-XXXXXX";
        if (!mkdtemp(pattern.data()))
            Fail("cannot make {}", pattern);
        Path = pattern;
    }
    ~ScratchFolder() { fs::remove_all(Path); }

    fs::path Path;
};

/// Both programs that we run exit with 0 after most errors, so their words count as well.
void Run(std::vector<std::string> command, const fs::path& logFile)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // These actions run in the order they were added: done before the open, this one would tie the
    // errors to our own output and not to the log.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int refused = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    // A refused spawn leaves child at 0, which waitpid would take for any child in our process
    // group, so it must not be reached then.
    if (refused || waitpid(child, &status, 0) < 0)
        Fail("cannot run {}", command[0]);
    const std::string log = ReadFile(logFile);
    const auto says = [&](std::string_view word) { return log.find(word) != log.npos; };
    if (status != 0 || says("Error") || says("error:") || says("Warning"))
        Fail("{} says: {}", command[0], log);
}

/// Reads a MIDI file as abc2midi writes it, with one tempo and one metre.
class MidiLength {
public:
    explicit MidiLength(std::string midi)
        : bytes(std::move(midi))
    {
        at = 12;
        ticksPerBeat = Fixed(2);
        while (at < bytes.size()) {
            at += 4;
            const size_t size = Fixed(4), end = at + size;
            // Tracks sound side by side, so tick starts again at 0 for each and lastTick keeps the
            // furthest end.
            for (double tick = 0; at < end; ReadEvent())
                lastTick = std::max(lastTick, tick += Variable());
        }
    }

    double WholeBarsInSeconds() const
    {
        // 15300 ticks at 480 a beat are 31.875 beats, or 7.97 bars of 4; that rounds to 8 bars,
        // and at 0.5 seconds a beat gives 16 seconds.
        return std::round(lastTick / ticksPerBeat / beatsPerBar) * beatsPerBar * secondsPerBeat;
    }

private:
    uint32_t Fixed(int count)
    {
        uint32_t value = 0;
        while (count-- > 0)
            value = value << 8 | uint8_t(bytes.at(at++));
        return value;
    }

    // The high bit says that another byte follows: 0x83 0x60 gives 3 << 7 | 0x60, which is 480.
    uint32_t Variable()
    {
        uint32_t value = 0, byte = 0;
        do {
            byte = Fixed(1);
            value = value << 7 | (byte & 0x7F);
        } while (byte & 0x80);
        return value;
    }

    void ReadEvent()
    {
        constexpr uint32_t kMeta = 0xFF, kTempo = 0x51, kMetre = 0x58, kProgram = 0xC, kPressure = 0xD;
        const uint32_t status = Fixed(1);
        if (status != kMeta) {
            at += status >> 4 == kProgram || status >> 4 == kPressure ? 1 : 2;
            return;
        }
        const uint32_t kind = Fixed(1), size = Variable();
        const size_t end = at + size;
        if (kind == kTempo)
            secondsPerBeat = Fixed(3) / 1e6;
        // The second byte is a power of two: 6/8 comes as 6 and 3, so 6 * 4 / 8 makes 3
        // quarter-note beats.
        if (kind == kMetre) {
            const double count = Fixed(1);
            beatsPerBar = count * 4 / std::exp2(Fixed(1));
        }
        at = end;
    }

    std::string bytes;
    size_t at = 0;
    double ticksPerBeat = 0, secondsPerBeat = 0.5, beatsPerBar = 4, lastTick = 0;
};

} // namespace

Wave Perform(const fs::path& abcFile)
{
    if (!fs::exists(kSoundFont))
        Fail("{} is missing: install timgm6mb-soundfont", kSoundFont);
    const ScratchFolder scratch;
    const fs::path midi = scratch.Path / "tune.mid", wav = scratch.Path / "tune.wav", log = scratch.Path / "log";
    Run({"abc2midi", fs::absolute(abcFile), "-o", midi}, log);
    Run({"fluidsynth", "-niq", "-r", std::to_string(kSampleRate), "-O", "float", "-T", "wav", "-F", wav, "-o",
            "synth.reverb.room-size=0.5", "-o", "synth.reverb.level=0.6", kSoundFont, midi},
        log);

    Wave wave = Wave::Decode(ReadFile(wav));
    const size_t loop = std::lround(MidiLength(ReadFile(midi)).WholeBarsInSeconds() * kSampleRate) * wave.Channels;
    if (loop == 0)
        Fail("it has no bars");
    // loop is a multiple of Channels, so i % loop stays on its own speaker; a tail longer than the
    // loop goes round more than once.
    for (size_t i = loop; i < wave.Samples.size(); ++i)
        wave.Samples[i % loop] += wave.Samples[i];
    wave.Samples.resize(loop);
    return wave;
}

} // namespace ct::bake
