#pragma once

#include "engine/scene/component.h"
#include "engine/ui/input/pointer.h"

#include <span>

/// Touch and mouse alike, in screen points. Only the first finger works controls, so two buttons are never
/// pressed at once.
namespace ct::Input {

/// The pointers that are down, and those let go in this frame.
std::span<const Pointer> Touches();
bool PressedThisFrame();
bool ReleasedThisFrame();
bool IsPressed();
/// Where a pointer was last, down or not.
Vec2 PointerPosition();

/// How much further apart two fingers are than a frame ago. Outside the views the wheel stands in for them.
float Pinch();
/// Escape, in this frame.
bool BackPressed();
/// Whether anything is held, or moved or was typed in this frame.
bool IsPlayerActive();

/// Gives the keyboard to a component that is a KeyTarget, or to none. A press elsewhere takes it away.
void Focus(Ref<Component> target);
Ref<Component> Focused();

/// Ends every press with no tap and no drop.
void CancelTouches();

// Events as from the player, for tools and tests. They arrive in the next frame.
void PostPointer(platform::PointerEvent::Phase phase, Vec2 point, int id = platform::kMousePointer);
void PostTap(Vec2 point);

// For the engine.
void BeginFrame();
void Handle(const platform::WindowEvent& event);

} // namespace ct::Input
