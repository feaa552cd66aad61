/*
 * Shows a resource's picture and amount, and opens its tooltip on a tap. The resource comes from
 * the template's fields, read in OnCreated, or from SetResourceName, which replaces them. Both
 * fill generalResourceData before they call Show or PlainAmount, which read it without a test.
 */
#include "common/resources/resource_hint_ui.h"

#include "common/tooltips/tool_tip_resource_view.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "platform/log.h"

namespace ct {

REGISTER_COMPONENT(ResourceHintUI, Component)

static std::string SpeedUpPercent(const GeneralResourceData& resource)
{
    const int32_t perDiamond = MainGame::SingleParams().TimeSpeedUpPerDiamond();
    // Multiplies in 64 bits, so that the factor 100 can't overflow, and avoids dividing by 0. A
    // value of 30 with 60 per diamond gives "+50%".
    return Format("+{0}%", perDiamond == 0 ? 0 : int64_t{resource.ValueInt()} * 100 / perDiamond);
}

void ResourceHintUI::OnCreated()
{
    // Leaves alone what SetResourceName has already filled, and templates that name no resource or
    // have no picture to show it on.
    if (generalResourceData || ResrouceGroup.empty() || ResourceName.empty() || (!ImgResource && !Get<Image>()))
        return;
    // The template has no field for an amount, so it counts as 1.
    generalResourceData.emplace(ResrouceGroup, ResourceName, "1");
    Show(PlainAmount());
}

void ResourceHintUI::SetResourceName(const GeneralResourceData& resourceData, bool isRemoveX)
{
    generalResourceData = resourceData;
    ResrouceGroup = resourceData.ResourceGroup;
    ResourceName = resourceData.ResourceName;
    // Has to be set before PlainAmount runs below, which reads it to choose the "x".
    IsRemoveX = isRemoveX;
    Show(ResourceName == ToString(RESOURCE_GENERAL::TimeSpeedUpPercent) ? SpeedUpPercent(resourceData) : PlainAmount());
    SetActive(true);
}

void ResourceHintUI::SetResourceName(
    KeyName resourceGroup, KeyName resourceName, std::string resourceValue, bool isRemoveX)
{
    SetResourceName({std::string(resourceGroup), std::string(resourceName), std::move(resourceValue)}, isRemoveX);
}

void ResourceHintUI::Show(std::string amount)
{
    // Looked up here as well, since SetResourceName may come before OnCreated. Without a picture
    // only the amount is shown.
    if (!ImgResource)
        ImgResource = Get<Image>();
    if (ImgResource)
        ImgResource->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(*generalResourceData));
    if (TxtResourceValue)
        TxtResourceValue->SetText(std::move(amount));
}

void ResourceHintUI::OnClickHint()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    if (generalResourceData)
        ToolTipResourceView::ShowResourceHint(generalResourceData->ResourceGroup, generalResourceData->ResourceName);
    else
        Log::Error("[ResourceHintUI] {} has no resource", Path());
}

} // namespace ct
