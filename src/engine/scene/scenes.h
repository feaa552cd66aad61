#pragma once

#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

/// One scene is loaded at a time: a <scene> template. Loading destroys every tree that is not kept across scenes.
namespace ct::Scenes {

void Load(std::string_view name);

/// First readies the atlases that the scene names, one a frame, and tells the progress from 0 to 1.
Routine LoadGradually(std::string name, std::function<void(float)> progress = {});

const std::string& CurrentName();
Ref<Node> CurrentRoot();

} // namespace ct::Scenes
