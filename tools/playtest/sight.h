#pragma once

#include "engine/scene/node.h"

#include <optional>

/// What a player can see. Places are in canvas units, y up.
namespace ct::Sight {

/// Every shown node at that path of names; "Card[2]" keeps only the third. Upper views come first.
std::vector<Ref<Node>> FindAll(std::string_view path);
/// The first of them that a finger can reach, or else the first.
Ref<Node> Find(std::string_view path);

/// From the lowest up.
std::vector<Ref<Node>> OpenViews();
bool IsOpen(std::string_view view);
std::string Summary();

/// The texts shown in and below the node, set apart by " | ".
std::string TextOf(const Node& node);
/// The labels in and below the node whose text does not fit.
std::vector<std::string> Overflows(const Node& node);

Rect RectOf(const Node& node);
/// A place where a tap would land on the control.
std::optional<Vec2> ReachablePlace(const Node& control);
std::string WhyUnreachable(std::string_view path);
/// The part of the screen through which the scroll view around the node shows.
std::optional<Rect> ScrollWindowOf(const Node& node);
/// Every button that a tap would reach now, in views and in the world.
std::vector<Ref<Node>> ReachableButtons();

/// The named nodes of the open views, with their places and texts.
std::string Dump();

} // namespace ct::Sight
