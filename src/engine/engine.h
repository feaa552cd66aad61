#pragma once

#include "platform/window.h"

namespace ct {

/// The frame loop over the current platform. One exists at a time, and takes the whole run with it when it ends.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    ~Engine();

    /// Runs frames in real time until the window closes or the game quits.
    void Run();

    /// One frame, `elapsed` seconds after the last. A simulated clock is moved on by as much.
    void Step(double elapsed, bool draw = true);

    /// Draws the game as it stands into the window, without showing it yet.
    void Draw();

    /// As a phone tells an app: focus lost and paused; resumed and focused; focus lost, paused and quitting.
    void Suspend();
    void Resume();
    void ShutDown();

    /// The game ends after this frame.
    static void RequestQuit();
    bool IsQuitRequested() const;

private:
    void TakeEvents();

    bool isSuspended = false;
    bool isShutDown = false;
};

} // namespace ct
