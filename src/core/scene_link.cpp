#include "core/scene_link.h"

#include "engine/base/run_static.h"

namespace ct::SceneLink {

static RunStatic<SceneSignals> signals;
static RunStatic<SceneQueries> noScene;
static Ref<SceneQueries> attached;

SceneSignals& Tell()
{
    return *signals;
}

const SceneQueries& Ask()
{
    return attached ? *attached : *noScene;
}

bool Exists()
{
    return attached;
}

void Attach(Ref<SceneQueries> scene)
{
    attached = scene;
}

} // namespace ct::SceneLink
