#pragma once

#include "engine/scene/component.h"
#include "engine/world/sprite_renderer.h"

namespace ct {

/// Something that a member of staff has dropped on the floor. A tap puts it on the merge board.
class DropStorageItem : public Component {
public:
    Ref<ct::SpriteRenderer> SpriteRenderer;
    FIELDS(SpriteRenderer)

    void InitData(std::string group, std::string name);

    void OnclickPickup();
    HANDLERS(OnclickPickup)

private:
    void OnUpdate() override;

    std::string resourceGroup;
    std::string resourceName;
    float timeExpired = 30;
};

} // namespace ct
