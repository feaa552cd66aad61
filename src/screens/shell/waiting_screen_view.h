#pragma once

#include "data/waiting_screen_data.h"
#include "framework/views/base_view.h"

namespace ct {

class Group;

/// Blocks all input during a change of map or a call to the server.
class WaitingScreenView : public BaseView {
public:
    Ref<Group> Fade;
    Ref<Node> ObjSplash;
    Ref<Node> Spinner;
    float SpinDegreesPerSecond = 0;
    FIELDS(Fade, ObjSplash, Spinner, SpinDegreesPerSecond)

    /// One that faded in fades out first.
    void ClosePopUp();
    HANDLERS(ClosePopUp)

private:
    void OnCreated() override;
    void OnUpdate() override;
    Routine FadeIn();
    Routine FadeOut();

    WaitingScreenData waitingScreenData;
    bool isClosing = false;
};

} // namespace ct
