#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace ct {

class Image;

/// An avatar in its frame: the `<avatar>` piece.
class FrameAvatarItem : public Component {
public:
    OptionalRef<Image> ImageAvatar;
    OptionalRef<Image> ImageFrame;
    FIELDS(ImageAvatar, ImageFrame)

    std::string AvatarName;
    std::string FrameName;

    /// An empty name leaves that picture as it is.
    void SetAvatar(std::string avatarName, std::string frameName, std::function<void()> onClick = {});

    void OnClick();
    HANDLERS(OnClick)

private:
    std::function<void()> action;
};

} // namespace ct
