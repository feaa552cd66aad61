/*
 * Answers everyday questions about resources: their names and descriptions, colours, whether the
 * player holds enough, and what can be seen on screen. Names and descriptions share one look-up,
 * TextKeysOf, which picks the table by resource group and yields text keys that are localized
 * afterwards. The notices for new dishes and pizzas share CanDevelopWith, and each has its own
 * flag. Lists of resources pass to and from JSON text, or through the session to the receiver
 * popup.
 */
#include "config/facility_tables.h"
#include "config/resource_tables.h"
#include "config/staff_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/json/json.h"
#include "engine/ui/layout/box.h"
#include "engine/world/camera.h"
#include "framework/data_controller.h"
#include "framework/enum_helpers.h"
#include "framework/text/localized_text.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "progression/quests/main_game_progression_quest.h"

#include <algorithm>

namespace ct {
namespace {

/// Both are empty for a resource without a row.
struct TextKeys {
    // These are views into the text of a config row and own nothing, so they must not outlive that
    // row.
    std::string_view Name;
    std::string_view Description;
};

TextKeys TextKeysOf(const GeneralResourceData& resource)
{
    const MainGameConfig& config = MainGame::Config();
    const std::string& name = resource.ResourceName;
    // Taking the name field as a member pointer lets one helper serve several row types and keeps
    // the null check in one place.
    const auto keysIn = [](const auto* row, auto nameField) {
        return row ? TextKeys{row->*nameField, row->Description} : TextKeys{};
    };
    switch (resource.Group()) {
    case RESOURCE_GROUP::Facility:
        return keysIn(config.GetFacilityConfigsLibData(name), &FacilityConfigsLibData::FacilityName);
    case RESOURCE_GROUP::Staff: return keysIn(config.GetStaffConfigsLibData(name), &StaffConfigsLibData::StaffName);
    case RESOURCE_GROUP::SkinStaff:
        return keysIn(
            config.GetSkinStaffConfigsLibDataFromSkinNameOrFragment(name), &SkinStaffConfigsLibData::SkinName);
    default:
        // The resource table comes first for the remaining groups. Only General goes on to the
        // table of general items; a facility or staff member without a row never gets here and has
        // empty keys.
        if (const auto* row = config.GetResourceConfigLibDataFromResouceName(resource))
            return {row->LocalizedNameCode, row->LocalizedDesCode};
        if (resource.Group() != RESOURCE_GROUP::General)
            return {};
        return keysIn(
            config.GetGeneralItemConfigsLibDataFromResourceName(name), &GeneralItemConfigsLibData::ResourceName);
    }
}

// One of each ingredient is enough, but a single missing one turns the notice off, as does the
// quest condition.
bool CanDevelopWith(std::initializer_list<RESOURCE_STORAGE> ingredients)
{
    return MainGame::ProgressionQuest().CheckConditionTriggerDevelopNotify()
        && std::ranges::all_of(ingredients,
            [](RESOURCE_STORAGE item) { return MainGame::UserResourceManager().GetResourceStorage(item) > 0; });
}

} // namespace

std::string MainGameUtils::GetResourceNameFromGeneralResourceData(const GeneralResourceData& resource) const
{
    std::string name = TextOf(TextKeysOf(resource).Name);
    const MainGameConfig& config = MainGame::Config();
    // Facilities with several slots are told apart by the last two digits of the slot index: 10201
    // adds " #1". An empty name stays empty, so that no bare number is shown.
    if (!name.empty() && resource.Group() == RESOURCE_GROUP::Facility
        && config.IsResourceMultiSlot(resource.ResourceName))
        name += Format(" #{0}", config.GetFacilityResourceNameSlotIndex(resource.ResourceName) % 100);
    return LocalizedText::FirstWordToUpper(name);
}

std::string MainGameUtils::GetResourceDescriptionFromGeneralResourceData(const GeneralResourceData& resource) const
{
    return TextOf(TextKeysOf(resource).Description);
}

Color MainGameUtils::GetColor(ColorSupport colorSupport) const
{
    switch (colorSupport) {
    case ColorSupport::Green: return MainGame::Instance->ColorGreen;
    case ColorSupport::GreenInButtonGreen: return MainGame::Instance->ColorGreenInButtonGreen;
    case ColorSupport::Red: return MainGame::Instance->ColorRed;
    case ColorSupport::RedInButtonGreen: return MainGame::Instance->ColorRedInButtonGreen;
    }
    // Reached by a value without a case above; the answer is opaque black.
    return {0, 0, 0, 1};
}

std::string MainGameUtils::MergeColor(ColorSupport colorSupport, std::string_view content) const
{
    // Padding to eight digits keeps leading zeros. Opaque black must read 000000FF, and without
    // the padding it would shrink to FF.
    return fmt::format("<color=#{:08X}>{}</color>", GetColor(colorSupport).ToRgba(), content);
}

const RarityColor& MainGameUtils::GetRarityColor(RarityType rarityType) const
{
    return GetRarityColor(ToString(rarityType));
}

// Finds the colour by comparing the rarity's text. An unknown rarity gets the first colour of the
// list. The reference points into that list, so it holds only while the list is left unchanged.
const RarityColor& MainGameUtils::GetRarityColor(std::string_view rarityTypeString) const
{
    // Static because the caller gets a reference, which has to stay valid after the return.
    static const RarityColor neutral;
    const std::vector<RarityColor>& colors = MainGame::Instance->RarityColorList;
    for (const RarityColor& color : colors) {
        if (ToString(color.RarityType) == rarityTypeString)
            return color;
    }
    if (colors.empty()) {
        Log::Error("[GetRarityColor] - No rarity colours, not even for {}", rarityTypeString);
        return neutral;
    }
    return colors.front();
}

// Holding exactly the required amount passes: 10 owned meets 10 required. Groups other than the
// two handled here are logged and count as not reached.
bool MainGameUtils::ResourceReachRequireQuantity(const GeneralResourceData& resource) const
{
    auto& resources = MainGame::UserResourceManager();
    switch (resource.Group()) {
    case RESOURCE_GROUP::Consumables:
        return resources.GetResourceConsumableValue(EnumHelpers<RESOURCE_CONSUMABLES>::Convert(resource.ResourceName))
            >= resource.ValueLong();
    case RESOURCE_GROUP::ResourceStorage:
        return resources.GetResourceStorage(EnumHelpers<RESOURCE_STORAGE>::Convert(resource.ResourceName))
            >= resource.ValueLong();
    default:
        Log::Error("[ResourceRequiredPass]: - Not support resourc group: {}", resource.ResourceGroup);
        return false;
    }
}

std::vector<GeneralResourceData> MainGameUtils::ConvertResourceStringToResourceList(
    std::string_view resourceString) const
{
    // Text that does not parse becomes a JSON null, which has no items, so the loop adds nothing.
    const Json codes = Json::Parse(resourceString).value_or(nullptr);
    std::vector<GeneralResourceData> resources;
    for (const Json& code : codes.Items())
        resources.emplace_back(code.AsText());
    return resources;
}

std::string MainGameUtils::ConvertResourceListToResourceString(
    const std::vector<GeneralResourceData>& resourceList) const
{
    Json codes = Json::Array();
    for (const GeneralResourceData& resource : resourceList)
        codes.Add(resource.ConvertResourceCode());
    return codes.Dump();
}

bool MainGameUtils::IsFullSetEarned(EventNameType eventNameType) const
{
    return IsFullSetEarned(ToString(eventNameType));
}

bool MainGameUtils::IsFullSetEarned(std::string_view setName) const
{
    const auto set = FacilityConfigs::Instance->Group_FacilitySetNames.Find(setName);
    // The test for an empty set is needed because all_of is true for no elements, and an unknown
    // set name would then count as earned. A facility counts once its star is above 0.
    return !set.empty() && std::ranges::all_of(set, [](const FacilityConfigsLibData* facility) {
        return GameData::Facility().FacilityOwnerStar(facility->FacilityName) > 0;
    });
}

bool MainGameUtils::CheckHasNotifyDevelopDishes() const
{
    using enum RESOURCE_STORAGE;
    return NotifyDevelopDishesInNewSession && CanDevelopWith({DishElementNo1, DishElementNo2, DishElementNo3});
}

bool MainGameUtils::CheckHasNotifyDevelopPizza() const
{
    using enum RESOURCE_STORAGE;
    return NotifyDevelopPizzaInNewSession
        && CanDevelopWith({FlavorFlourMax, FlavorCheeseMax, FlavorOilMax, FlavorHoneyMax, FlavorSaltMax});
}

void MainGameUtils::ShowResourceReceiver(std::vector<GeneralResourceData> resourceList)
{
    // The list goes into the session before the view is pushed, so that it is there when the popup
    // opens.
    DataController::SetSession(SESSION_TYPE::RESOURCE_RECEIVER, std::move(resourceList));
    ViewManager::PushView("ResourceReceiver", VIEW_LAYER::POPUP);
}

bool MainGameUtils::InViewCamera(const Node& trans) const
{
    // Tests the node's position as a single point, not its extent. Without a camera nothing is in
    // view.
    return Camera::Instance && Camera::Instance->Sees(trans.WorldPosition());
}

bool MainGameUtils::IsVisibleInViewport(const Node* viewport, const Node* item) const
{
    if (!viewport || !item || !Box::Of(*viewport) || !Box::Of(*item))
        return false;
    const Rect window = Box::Of(*viewport)->ScreenRect();
    // The rectangle gives two opposite corners, and the other two are made by swapping
    // coordinates. With a window from (0, 0) to (100, 100) and an item from (80, -20) to (120,
    // 20), both given corners lie outside, but (80, 20) is inside and the item counts as visible.
    const auto [min, max] = Box::Of(*item)->ScreenRect();
    return window.Contains(min) || window.Contains(max) || window.Contains({min.x, max.y})
        || window.Contains({max.x, min.y});
}

} // namespace ct
