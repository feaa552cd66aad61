#include "playtest/bench.h"

#include "framework/local_save_game.h"
#include "playtest/playthrough.h"
#include "playtest/report.h"
#include "playtest/sight.h"
#include "playtest/stages.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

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

/// Least squares through the points (0, y0), (1, y1)...: where it starts and how much it rises a step.
std::pair<double, double> StraightLine(const std::vector<double>& ys)
{
    const auto n = static_cast<double>(ys.size());
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (size_t i = 0; i < ys.size(); ++i) {
        const auto x = static_cast<double>(i);
        sumX += x, sumY += ys[i], sumXY += x * ys[i], sumXX += x * x;
    }
    const double spread = n * sumXX - sumX * sumX;
    const double slope = spread > 0 ? (n * sumXY - sumX * sumY) / spread : 0;
    return {(sumY - slope * sumX) / n, slope};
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

    /// A frame's time hangs on how many guests are in sight and on what else the machine does, and wanders by a
    /// tenth from one hour to the next. So each hour's frames are sampled all through it, and the growth is read off
    /// the straight line through every hour's median, not off two hours alone.
    void Endurance(int hours)
    {
        std::vector<double> hourlyMs;
        double firstMemory = 0;
        for (int hour = 0; hour < hours; ++hour) {
            constexpr int kSamples = 10;
            std::vector<double> times;
            for (int i = 0; i < kSamples; ++i) {
                game.Wait(3600.0 / kSamples);
                CloseViews();
                std::ranges::copy(FrameTimes(100), std::back_inserter(times));
            }
            hourlyMs.push_back(Percentile(times, 50));
            if (hour == 0)
                firstMemory = ResidentMegabytes();
        }
        const auto [start, slope] = StraightLine(hourlyMs);
        report.Add("memory_growth_percent", (ResidentMegabytes() / firstMemory - 1) * 100);
        report.Add("frame_growth_percent", slope * (hours - 1) / start * 100);
        report.Add("frame_ms_first_hour", hourlyMs.front());
        report.Add("frame_ms_last_hour", hourlyMs.back());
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
