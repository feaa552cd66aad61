#pragma once

#include "core/hub/restart_cover.h"
#include "engine/scene/component.h"

namespace ct {

/// The picture that covers a restart, and the only thing that outlives one.
class SplashScreenForRestart : public Component, public SingleInstance<SplashScreenForRestart>, public RestartCover {
public:
    Ref<Node> ObjSplash;
    FIELDS(ObjSplash)

    void SetCovered(bool covered) override { ObjSplash->SetActive(covered); }
    /// Answers for the restart cover from now on.
    void Attach();

private:
    void OnCreated() override;
};

/// All there is to the scene "Restart": it ends the run and begins a new one, as at launch.
class RestartController : public Component {
private:
    void OnStart() override;
};

} // namespace ct
