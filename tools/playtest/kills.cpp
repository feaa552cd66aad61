#include "playtest/kills.h"

#include "data/user_data.h"
#include "engine/base/fault.h"
#include "framework/local_save_game.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "playtest/monkey.h"
#include "playtest/report.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>

namespace ct {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSaveKey = "UserDataMain";
/// Written beside the document in the same flush: how many saves came before, and the document's hash.
constexpr std::string_view kMarkKey = "playtest.kills";
/// A kill comes at most this long after the launch, so that some land in the start-up and most in play.
constexpr double kLongestRun = 2.5;

/// What the game under test tells the watcher, one message a write, so that none arrives torn.
struct Note {
    enum Kind : int32_t { Saving, Saved, Fault } kind;
    int32_t save;
    double utc, sinceBoot;
};

void Send(int pipe, const Note& note)
{
    if (write(pipe, &note, sizeof note) != sizeof note)
        _exit(3);
}

size_t HashOf(std::string_view text)
{
    return std::hash<std::string_view>{}(text);
}

/// Plays until it is killed. A save is reported as finished once its frame is over, since its flush then is too.
void PlayUntilKilled(const PlaythroughOptions& options, int firstSave, int pipe)
{
    Faults::SetListener([pipe](const std::string& message) {
        fmt::print(stderr, "fault: {}\n", message);
        Send(pipe, {Note::Fault, 0, 0, 0});
    });
    int save = firstSave;
    bool isSaving = false;
    Ref<LocalSaveGame> watched; // by reference, since a restarted game's may take the place of the last one
    Playthrough game(options);
    game.onFrame = [&] {
        if (isSaving) {
            const platform::SimulatedClock& clock = game.Clock();
            Send(pipe, {Note::Saved, save, clock.UtcSeconds(), clock.SecondsSinceBoot()});
            isSaving = false;
        }
        LocalSaveGame* saving = LocalSaveGame::Instance;
        if (!saving || saving == watched.Get())
            return;
        watched = saving;
        saving->Saving.Connect(saving, [&] {
            platform::PreferenceSet& store = game.Machine().preferences->Protected();
            store.SetString(kMarkKey, fmt::format("{} {}", ++save, HashOf(store.GetString(kSaveKey))));
            Send(pipe, {Note::Saving, save, 0, 0});
            isSaving = true;
        });
    };
    Report ignored;
    RunMonkey(game, INT_MAX, options.seed, ignored);
}

struct Watcher {
    fs::path folder;
    platform::Random dice;
    Report& report;
    platform::SimulatedClock clock; ///< Where the last save that was seen left it.
    int finished = 0; ///< The last save that a game reported as finished.
    int kills = 0, saves = 0, killsInASave = 0, killsBeforeASave = 0;

    void Problem(const std::string& text) { report.problems.push_back(fmt::format("after kill {}: {}", kills, text)); }

    /// What a relaunch will find. Returns the number of the save on disk.
    int Inspect()
    {
        platform::Preferences preferences(folder / "preferences");
        const platform::PreferenceSet& store = preferences.Protected();
        const std::string document = store.GetString(kSaveKey);
        int save = 0;
        size_t hash = 0;
        if (sscanf(store.GetString(kMarkKey).c_str(), "%d %zu", &save, &hash) != 2 && finished > 0)
            Problem("the save carries no mark");
        if (save < finished)
            Problem(fmt::format("save {} was finished, but the disk holds save {}", finished, save));
        if (save > 0 && HashOf(document) != hash)
            Problem(fmt::format("the document on disk is not the one of save {}", save));
        const auto reader = platform::Platform::Simulate(); // reading records needs a machine, though no disk
        if (!document.empty() && !UserData().Parse(document).has_value())
            Problem("the document on disk cannot be read");
        if (store.HasKey(LocalSaveGame::SetAsideKey(kSaveKey, 1)))
            Problem("the game has set an unreadable save aside");
        for (const auto& file : fs::directory_iterator(folder / "preferences")) {
            if (file.path().filename().string().find(".damaged-") != std::string::npos)
                Problem("the store has set a damaged file aside: " + file.path().filename().string());
        }
        return save;
    }

    void KillOnce(PlaythroughOptions options, int onDisk)
    {
        int notes[2];
        if (pipe(notes) != 0)
            throw PlaytestFailure("cannot make a pipe");
        options.clock = clock;
        options.seed += kills;
        const pid_t child = fork();
        if (child < 0)
            throw PlaytestFailure("cannot fork");
        if (child == 0) {
            close(notes[0]);
            try {
                PlayUntilKilled(options, onDisk, notes[1]);
            } catch (const std::exception& failure) {
                fmt::print(stderr, "problem: {}\n", failure.what());
            }
            _exit(2); // leaving the folder to the watcher
        }
        close(notes[1]);

        using Clock = std::chrono::steady_clock;
        const Clock::time_point end = Clock::now()
            + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dice.Value() * kLongestRun));
        bool isInASave = false, hasSaved = false;
        for (Clock::time_point now; (now = Clock::now()) < end;) {
            pollfd waiting{notes[0], POLLIN, 0};
            const int milliseconds = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(end - now).count());
            if (poll(&waiting, 1, milliseconds) <= 0)
                continue;
            Note note{};
            if (read(notes[0], &note, sizeof note) != sizeof note)
                break; // it ended by itself, which the status below reports
            if (note.kind == Note::Fault) {
                Problem("the game reported a fault");
                continue;
            }
            isInASave = note.kind == Note::Saving;
            if (note.kind == Note::Saved) {
                hasSaved = true;
                ++saves;
                finished = note.save;
                clock = {};
                clock.Advance(note.sinceBoot - clock.SecondsSinceBoot());
                clock.SetUtc(note.utc);
            }
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(notes[0]);
        ++kills;
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            Problem(fmt::format("the game ended by itself, with status {}", status));
        killsInASave += isInASave;
        killsBeforeASave += !hasSaved;
    }
};

/// A temporary folder, unless one is given.
struct Folder {
    fs::path path;
    bool isOwned = path.empty();

    explicit Folder(fs::path given)
        : path(std::move(given))
    {
        std::string pattern = fs::temp_directory_path() / "playtest-kills-XXXXXX";
        if (isOwned && !mkdtemp(pattern.data()))
            throw PlaytestFailure("cannot make a temporary folder");
        if (isOwned)
            path = pattern;
    }
    Folder(const Folder&) = delete;
    ~Folder()
    {
        std::error_code ignored;
        if (isOwned)
            fs::remove_all(path, ignored);
    }
};

} // namespace

void RunKills(PlaythroughOptions options, int kills, Report& report)
{
    const Folder folder(options.dataDir);
    options.dataDir = folder.path;
    Watcher watcher{options.dataDir, platform::Random(options.seed), report, options.clock};
    const auto start = std::chrono::steady_clock::now();
    for (int onDisk = watcher.Inspect(); watcher.kills < kills && report.problems.empty(); onDisk = watcher.Inspect())
        watcher.KillOnce(options, onDisk);
    report.Add("kills", watcher.kills);
    report.Add("saves_finished", watcher.saves);
    report.Add("kills_during_a_save", watcher.killsInASave);
    report.Add("kills_before_the_first_save", watcher.killsBeforeASave);
    report.Add("last_save", watcher.finished);
    report.Add("seconds", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

} // namespace ct
