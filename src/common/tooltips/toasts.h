#pragma once

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

/// A toast lives as long as its clip, which must end by calling DestroyThisObj.
class ToolTipToast : public Component {
public:
    void RegisterCallback(std::function<void(Node&)> callback) { action = std::move(callback); }
    void DestroyThisObj();
    HANDLERS(DestroyThisObj)

private:
    std::function<void(Node&)> action;
};

class ToolTipMessage : public ToolTipToast {
public:
    Ref<Label> TxtMessage;
    FIELDS(TxtMessage)
};

class ToolTipResource : public ToolTipToast {
public:
    Ref<Image> ImgResource;
    Ref<Label> TxtResourceValue;
    FIELDS(ImgResource, TxtResourceValue)
};

} // namespace ct
