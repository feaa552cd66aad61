/*
 * Drives the game frame by frame: Run measures real time and hands it to Step, which advances the
 * clocks, takes window events, updates the scene and draws. Minimising and restoring the window
 * switch isSuspended, and while it is set Run just waits for events and handles them. The quit
 * flag belongs to no Engine, so RequestQuit can be static; Run checks it between frames and then
 * calls ShutDown.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/base/fault.h"
#include "engine/base/run_static.h"
#include "engine/motion/tween.h"
#include "engine/scene/node_tree.h"
#include "engine/scene/time.h"
#include "engine/ui/input/input.h"
#include "engine/ui/painter.h"
#include "engine/world/world_painter.h"
#include "platform/platform.h"

namespace ct {

static bool isQuitRequested = false;
static RunStatic<Painter> painter;
static RunStatic<WorldPainter> worldPainter;

Engine::Engine()
{
    // The flag outlives an Engine, so a request left from an earlier run would end this one at
    // once.
    isQuitRequested = false;
    Time::Reset();
}

Engine::~Engine()
{
    NodeTree::DestroyAll();
    NodeTree::Collect();
    Audio::StopAll();
    ResetRunStatics();
}

void Engine::Run()
{
    platform::Clock& clock = *platform::Current().clock;
    double lastFrame = clock.RealSeconds();
    while (!isQuitRequested) {
        if (isSuspended) {
            platform::Current().window->WaitForEvent();
            TakeEvents();
            continue;
        }
        const double now = clock.RealSeconds();
        // The exchange stores this frame's start and gives back the last one, so the elapsed time
        // runs from start to start and includes the sleep.
        Step(now - std::exchange(lastFrame, now));
        // At a cap of 50 a frame has 20 ms, counted from `now`: if Step took 12, the other 8 are
        // slept, and a frame over its time does not wait.
        if (const double spare = now + 1.0 / Time::FrameCap() - clock.RealSeconds(); spare > 0)
            clock.Sleep(spare);
    }
    ShutDown();
}

void Engine::Step(double elapsed, bool draw)
{
    platform::Platform& machine = platform::Current();
    if (machine.simulatedClock)
        machine.simulatedClock->Advance(elapsed);
    Time::Advance(elapsed);
    NodeTree::StartWaiting();
    Guarded(nullptr, [&] { machine.Poll(); });
    TakeEvents();
    // An event just taken may have suspended the game; the frame then ends without update or
    // drawing.
    if (isSuspended)
        return;

    Audio::Update();
    NodeTree::StartWaiting();
    NodeTree::Update();
    NodeTree::StartWaiting();
    Routines::ResumeDue();
    Tween::UpdateAll();
    NodeTree::StartWaiting();
    NodeTree::LateUpdate();
    Routines::ResumeAtEndOfFrame();
    NodeTree::EndOfFrame();
    // Whatever is about to be seen has started, and whatever was closed is gone.
    NodeTree::StartWaiting();
    NodeTree::Collect();

    if (draw) {
        Draw();
        machine.renderer->Present();
    }
    Time::EndFrame();
}

void Engine::Draw()
{
    painter->Draw(*platform::Current().renderer, [](DrawList& list) { worldPainter->Draw(list); });
}

void Engine::TakeEvents()
{
    Input::BeginFrame();
    while (const auto event = platform::Current().window->PollEvent()) {
        Input::Handle(*event);
        if (std::holds_alternative<platform::CloseEvent>(*event))
            RequestQuit();
        else if (std::holds_alternative<platform::MinimizeEvent>(*event))
            Suspend();
        else if (std::holds_alternative<platform::RestoreEvent>(*event))
            Resume();
    }
}

void Engine::Suspend()
{
    // Keeps nodes from being told twice, as when ShutDown comes while the game is already
    // suspended.
    if (std::exchange(isSuspended, true))
        return;
    NodeTree::SendFocus(false);
    NodeTree::SendPause(true);
    platform::Current().audio->SetPaused(true);
}

void Engine::Resume()
{
    if (!std::exchange(isSuspended, false))
        return;
    // Undoes Suspend in reverse order, so focus comes back last.
    platform::Current().audio->SetPaused(false);
    NodeTree::SendPause(false);
    NodeTree::SendFocus(true);
}

void Engine::ShutDown()
{
    if (std::exchange(isShutDown, true))
        return;
    Suspend();
    NodeTree::SendQuit();
}

void Engine::RequestQuit()
{
    isQuitRequested = true;
}

bool Engine::IsQuitRequested() const
{
    return isQuitRequested;
}

} // namespace ct
