#include "app/launch.h"

#include "engine/base/fault.h"
#include "engine/scene/scenes.h"

namespace ct {

void LaunchGame()
{
    Guarded(nullptr, [] { Scenes::Load("Main"); });
}

} // namespace ct
