#pragma once

#include "engine/ui/widgets/image.h"

namespace ct {

/// An avatar, a frame, or the one inside the other, depending on the pictures that its template has.
class FrameAvatarItem : public Component {
public:
    using Click = std::function<void(FrameAvatarItem&)>;

    std::string AvatarName;
    std::string FrameName;

    /// An empty name leaves that picture as it is.
    void SetAvatar(std::string avatarName, std::string frameName, Click onClick = {});
    void SetGrey(bool grey);

private:
    void OnClick();
    HANDLERS(OnClick)

    OptionalRef<Image> ImageAvatar;
    OptionalRef<Image> ImageFrame;
    FIELDS(ImageAvatar, ImageFrame)

    Click action;
};

} // namespace ct
