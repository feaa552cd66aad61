#include "playtest/bench.h"

#include "framework/local_save_game.h"
#include "playtest/playthrough.h"
#include "playtest/report.h"
#include "playtest/sight.h"
#include "playtest/stages.h"

#include <chrono>
#include <fstream>

#include <unistd.h>

namespace ct {
namespace {

constexpr std::string_view kDisplay = "GameplayMainUI";
/// A window shows a frame when the display refreshes, 60 times a second; the start-up counts its steps in frames.
constexpr double kDisplayFrameMs = 1000.0 / 60;

double Milliseconds(const auto& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, size_t percent)
{
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

double ResidentMegabytes()
{
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(getpagesize()) / (1 << 20);
}

class Bench {
public:
    Bench(Playthrough& game, Report& report)
        : game(game)
        , report(report)
    {
    }

    /// A frame that is quicker than the display still takes its time, so this is what a player would wait.
    void Start(double launchMs)
    {
        double waited = launchMs;
        while (!Sight::IsOpen(kDisplay) || Sight::ReachableButtons().empty()) {
            if (game.PlayedSeconds() > 30)
                throw PlaytestFailure("the restaurant took no taps; on the screen: " + Sight::Summary());
            waited += std::max(kDisplayFrameMs, Milliseconds([this] { Frame(); }));
        }
        report.Add("start_ms", waited);
    }

    void Simulation()
    {
        constexpr double kSeconds = 600;
        report.Add("times_real_time", kSeconds * 1000 / Milliseconds([this] { game.Wait(kSeconds); }));
    }

    void Frames()
    {
        CloseViews();
        FrameTimes(30);
        mostDrawCalls = 0;
        const std::vector<double> times = FrameTimes(1000);
        report.Add("frame_ms_p50", Percentile(times, 50));
        report.Add("frame_ms_p99", Percentile(times, 99));
        report.Add("draw_calls", mostDrawCalls);
    }

    /// Opens whatever the display's buttons lead to, each for the first time.
    void Views()
    {
        double worst = 0;
        std::string slowest;
        for (const Ref<Node>& button : Sight::ReachableButtons()) {
            const std::optional<Vec2> place = button ? Sight::ReachablePlace(*button) : std::nullopt;
            if (!place)
                continue;
            const std::string name = button->Name;
            game.Press(*place);
            const double opening = Milliseconds([this] { game.Release(); }) + Frame();
            if (const double ms = std::max(opening, Percentile(FrameTimes(30), 100)); ms > worst)
                std::tie(worst, slowest) = std::tie(ms, name);
            CloseViews();
        }
        report.Add("view_open_ms_max", worst);
        report.Add("slowest_view", slowest);
    }

    /// With the disk's flush; a data folder in /dev/shm leaves that out.
    void Saving()
    {
        std::vector<double> times(21);
        std::ranges::generate(times, [this] {
            game.Wait(1);
            return Milliseconds([] { LocalSaveGame::SaveAll(true); });
        });
        report.Add("save_ms", Percentile(times, 50));
    }

    void Endurance(int hours)
    {
        const auto play = [this](int someHours) {
            game.Wait(3600.0 * someHours);
            CloseViews();
            const double frameMs = Percentile(FrameTimes(1000), 50);
            return std::pair(ResidentMegabytes(), frameMs);
        };
        const auto [firstMemory, firstFrame] = play(1);
        const auto [lastMemory, lastFrame] = play(hours - 1);
        report.Add("memory_growth_percent", (lastMemory / firstMemory - 1) * 100);
        report.Add("frame_growth_percent", (lastFrame / firstFrame - 1) * 100);
    }

private:
    /// The update and the draw list; filling in the pixels is the graphics card's work and is not counted.
    double Frame()
    {
        const double ms = Milliseconds([this] {
            game.Step();
            game.GameEngine().Draw();
        });
        mostDrawCalls = std::max(mostDrawCalls, game.Machine().renderer->DrawCalls());
        game.Machine().renderer->Present();
        return ms;
    }

    std::vector<double> FrameTimes(size_t count)
    {
        std::vector<double> times(count);
        std::ranges::generate(times, [this] { return Frame(); });
        return times;
    }

    void CloseViews()
    {
        for (int tries = 0; tries < 10 && Sight::OpenViews().size() > 1; ++tries) {
            game.Back();
            game.Wait(1);
        }
    }

    Playthrough& game;
    Report& report;
    int mostDrawCalls = 0;
};

} // namespace

void RunBench(PlaythroughOptions options, const std::vector<std::string>& stages, int hours, Report& report)
{
    options.canDraw = true;
    std::optional<Playthrough> game;
    const double launchMs = Milliseconds([&] { game.emplace(options); });
    Bench bench(*game, report);
    bench.Start(launchMs);
    for (const std::string& stage : stages)
        Stages::Play(*game, stage);
    bench.Simulation();
    bench.Frames();
    bench.Views();
    bench.Saving();
    if (hours > 1)
        bench.Endurance(hours);
    report.Add("memory_mb", ResidentMegabytes());
}

} // namespace ct
