#pragma once

#include "engine/scene/component.h"

namespace ct {

class Image;

/// A piece for the merge board that a startled member let fall. It lies there for half a minute.
class DropStorageItem : public Component {
public:
    Ref<Image> ImgItem;
    FIELDS(ImgItem)

    void InitData(std::string_view resourceGroup, std::string_view name);
    /// With a full board it stays on the floor.
    void OnclickPickup();
    HANDLERS(OnclickPickup)

private:
    void OnUpdate() override;

    std::string resourceName;
    float timeExpired = 30;
};

} // namespace ct
