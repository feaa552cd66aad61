/*
 * Gives the canvas tests a view to open and fingers to touch it with. Open makes a template the
 * current view, Part and RectOf look things up in it by name, and the sending helpers post input
 * and then step the engine, so the effect can be checked as soon as they return.
 */
#pragma once

#include "engine/templates/templates.h"
#include "engine/ui/input/input.h"
#include "engine/ui/layout/box.h"
#include "support/engine_test.h"

namespace ct {

// GoogleTest finds this by the argument's namespace and prints readable corners when a comparison
// fails.
inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.min.x << ' ' << rect.min.y << " to " << rect.max.x << ' ' << rect.max.y;
}

class CanvasTest : public EngineTest {
protected:
    using EngineTest::EngineTest;
    using Phase = platform::PointerEvent::Phase;

    void Open(std::string_view name) { view = Templates::Instantiate(name, nullptr); }

    template <class T>
    Ref<T> Part(std::string_view name)
    {
        return view->Find(name)->Get<T>();
    }
    Rect RectOf(std::string_view name) { return Part<Box>(name)->ScreenRect(); }

    void Send(platform::WindowEvent event)
    {
        machine->window->Post(std::move(event));
        Step();
    }
    // A frame for each phase, so a press and its release are never seen together.
    void Touch(Phase phase, Vec2 point, int id = 0)
    {
        Input::PostPointer(phase, point, id);
        Step();
    }
    void Tap(Vec2 point)
    {
        Input::PostTap(point);
        Step();
    }
    void Tap(std::string_view name) { Tap(RectOf(name).Center()); }
    void Drag(Vec2 from, Vec2 by)
    {
        Touch(Phase::Down, from);
        // Four moves of a quarter each, so the drag is seen under way and not as one jump. The
        // release comes at the last point.
        for (const float part : {0.25f, 0.5f, 0.75f, 1.0f})
            Touch(Phase::Move, from + by * part);
        Touch(Phase::Up, from + by);
    }

    Ref<Node> view;
};

} // namespace ct
