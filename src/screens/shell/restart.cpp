/*
 * Restarts the game within the running process: RestartController destroys all nodes but the
 * splash, resets the run's statics and loads "Main". The splash survives scene changes and
 * registers itself as the restart cover.
 */
#include "screens/shell/restart.h"

#include "engine/audio/audio.h"
#include "engine/base/port.h"
#include "engine/base/run_static.h"
#include "engine/scene/node_tree.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(SplashScreenForRestart, Component)
REGISTER_COMPONENT(RestartController, Component)

void SplashScreenForRestart::OnCreated()
{
    ObjSplash->SetActive(false);
    // A second splash stops here, so only the first is kept and attached.
    if (!BecomeInstance())
        return;
    GetNode()->KeepAcrossScenes();
    Attach();
}

void SplashScreenForRestart::Attach()
{
    Port<RestartCover>::Attach(this, this);
}

void RestartController::OnStart()
{
    const Ref<SplashScreenForRestart> splash = SplashScreenForRestart::Instance;
    const Ref<Node> spared = splash ? splash->GetNode() : nullptr;
    NodeTree::DestroyAll(spared);

    // The list of shown canvases is among the statics, so the splash has to join it anew.
    if (spared)
        spared->SetActive(false);
    Audio::StopAll();
    ResetRunStatics();
    Time::SetScale(1);
    if (spared) {
        spared->SetActive(true);
        // The reset comes before this, so the cover is registered again for the new run.
        splash->Attach();
    }
    Scenes::Load("Main");
}

} // namespace ct
