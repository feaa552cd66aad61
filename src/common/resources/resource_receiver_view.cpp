/*
 * Lists the resources that another screen left in the session. OnStart takes them and AddLines
 * adds one line per frame, noting each shown resource in generalResourceList. Closing toasts what
 * that list holds by then, and the back key takes the same path.
 */
#include "common/resources/resource_receiver_view.h"

#include "common/g_utils_scene.h"
#include "common/tooltips/tool_tip_view.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"

namespace ct {

REGISTER_COMPONENT(ResourceReceiverItem, Component)
REGISTER_COMPONENT(ResourceReceiverView, BaseView)

void ResourceReceiverView::OnStart()
{
    if (auto resources = DataController::TakeSession<std::vector<GeneralResourceData>>(SESSION_TYPE::RESOURCE_RECEIVER))
        StartRoutine(AddLines(std::move(*resources)));
}

// Takes the resources by value, so that the routine owns them after OnStart has returned.
Routine ResourceReceiverView::AddLines(std::vector<GeneralResourceData> resources)
{
    for (const GeneralResourceData& resource : resources) {
        const Sprite picture = MainGame::Utils().GetSpriteFromGeneralResourceData(resource);
        // A resource without a picture gets neither a line nor a toast.
        if (!picture)
            continue;
        generalResourceList.push_back(resource);
        // Numbered by the size after the push, so names run Item1, Item2 without gaps for skipped
        // resources.
        const auto line = GUtils::CloneItem(ResourceReceiverItem, Format("Item{0}", generalResourceList.size()));
        line->ImgResource->SetSprite(picture);
        line->TxtValue->SetText("x" + resource.ResourceValue);
        co_await NextFrame();
    }
}

void ResourceReceiverView::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_iap_item);
    for (const GeneralResourceData& resource : generalResourceList)
        ToolTipView::ShowResourceValue(resource);
    Close();
}

} // namespace ct
