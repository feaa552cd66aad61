#pragma once

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "framework/views/base_view.h"

namespace ct {

/// "PopupWorldMapWelcome": greets the player in a new city, or on a new stage.
class PopupWorldMapWelcomeView : public BaseView {
public:
    Ref<Node> GroupStage;
    Ref<Image> ImageLoc;
    Ref<Label> TextMapName;
    Ref<Node> GroupRegion;
    Ref<Label> TextWelcome;
    Ref<Label> TextGreeting;
    Ref<Image> ImageRegion;
    FIELDS(GroupStage, ImageLoc, TextMapName, GroupRegion, TextWelcome, TextGreeting, ImageRegion)

    void OnBackKey() override { OnClickOK(); }
    void OnClickOK();
    HANDLERS(OnClickOK)

private:
    void OnStart() override;
};

} // namespace ct
