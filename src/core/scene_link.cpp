/*
 * Holds the signals and the count of openings, and leaves the scene's answers to Port.
 * UntilNextRestaurant compares that count to drop what an earlier restaurant left behind.
 */
#include "core/scene_link.h"

#include "engine/base/port.h"
#include "engine/base/run_static.h"

namespace ct::SceneLink {

static RunStatic<SceneSignals> signals;
static RunStatic<int32_t> openings;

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

int32_t Openings()
{
    return *openings;
}

void CountOpening()
{
    ++*openings;
}

} // namespace ct::SceneLink
