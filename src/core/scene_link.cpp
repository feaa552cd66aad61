#include "core/scene_link.h"

#include "engine/base/port.h"
#include "engine/base/run_static.h"

namespace ct::SceneLink {

static RunStatic<SceneSignals> signals;

SceneSignals& Tell()
{
    return *signals;
}

const SceneQueries& Ask()
{
    return Port<SceneQueries>::Ask();
}

bool Exists()
{
    return Port<SceneQueries>::Exists();
}

void Attach(Ref<SceneQueries> scene)
{
    Port<SceneQueries>::Attach(scene, scene);
}

} // namespace ct::SceneLink
