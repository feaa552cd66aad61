/*
 * Turns a resource, given as a group and a name, into the Sprite that shows it. The
 * GetSpriteFromGeneralResourceData overloads meet in one that asks AddInRuntimeSpriteDict first
 * and then the catalogue, where the group picks one of the per-group getters. Those getters search
 * separate lists of the one IconResourceAllManager. Names may be rewritten on the way: config rows
 * supply picture names, and hall tables are folded onto shared pictures. An empty Sprite is the
 * sign that nothing was found, so callers have to test for it.
 */
#include "config/offer_tables.h"
#include "config/profile_tables.h"
#include "config/staff_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/utils/main_game_utils.h"
#include "data/icon_resources.h"
#include "framework/data_controller.h"
#include "framework/enum_helpers.h"
#include "platform/log.h"

namespace ct {
namespace {

// Asks DataController afresh on each call, so no reference to the icon data is kept between
// lookups.
const IconResourceAllManager& Icons()
{
    return *Ref(DataController::GetValue<IconResourceAllManager>());
}

// A skin without a config row falls back to its own name, so the caller still has a key to search
// with.
std::string SkinPictureName(const std::string& skinName)
{
    const auto* skin = MainGame::Config().GetSkinStaffConfigsLibData(skinName);
    return skin ? skin->SpriteSkin : skinName;
}

/// Frames, avatars and outfits name their pictures in their rows.
std::string PictureName(const GeneralResourceData& resource)
{
    // A missing row yields the resource name unchanged. The lambda returns a copy, so the result
    // does not depend on the config row.
    const std::string& name = resource.ResourceName;
    const auto spriteOf = [&](const auto* row) { return row ? row->SpriteName : name; };
    switch (resource.Group()) {
    case RESOURCE_GROUP::Frame: return spriteOf(FrameConfig::Instance->Index_FrameName.Find(name));
    case RESOURCE_GROUP::Avatar: return spriteOf(AvatarConfig::Instance->Index_AvatarName.Find(name));
    case RESOURCE_GROUP::SkinStaff: return SkinPictureName(name);
    default: return name;
    }
}

// The isLargeImage flag has an effect for Consumables alone; the other groups ignore it. SkinStaff
// names are translated to picture names here, because GetSpriteFromSkinStaffName searches with
// exactly the text it is given.
Sprite FromCatalogue(const MainGameUtils& utils, const GeneralResourceData& resource, bool isLargeImage)
{
    const std::string& name = resource.ResourceName;
    switch (resource.Group()) {
    case RESOURCE_GROUP::Consumables: return utils.GetSpriteFromConsumables(name, isLargeImage);
    case RESOURCE_GROUP::ResourceStorage: return utils.GetSpriteFromStorageItemName(name);
    case RESOURCE_GROUP::Facility: return utils.GetSpriteFromFacilityResouceName(name);
    case RESOURCE_GROUP::Staff: return utils.GetSpriteFromStaffName(name);
    case RESOURCE_GROUP::Menu: return utils.GetSpriteFromFoodName(name);
    case RESOURCE_GROUP::Customer: return utils.GetSpriteFromCustomerName(name);
    case RESOURCE_GROUP::SkinStaff: return utils.GetSpriteFromSkinStaffName(SkinPictureName(name));
    case RESOURCE_GROUP::Avatar: return utils.GetSpriteFromAvatarName(name);
    case RESOURCE_GROUP::Frame: return utils.GetSpriteFromFrameName(name);
    case RESOURCE_GROUP::WorldMap: return utils.GetSpriteFromWorldMapName(name);
    // Groups without a case of their own are looked up in the general list.
    default: return utils.GetSpriteFromGeneralName(name);
    }
}

} // namespace

Sprite MainGameUtils::GetSpriteFromGeneralResourceData(const GeneralResourceData& generalData, bool isLargeImage) const
{
    // The runtime dictionary comes first, so an entry there takes the place of the catalogue
    // picture for the same resource.
    if (const Sprite addIn = GetSpriteFromAddInRuntime(generalData))
        return addIn;
    const Sprite sprite = FromCatalogue(*this, generalData, isLargeImage);
    // A miss is logged but not replaced by a default picture; the empty sprite goes back to the
    // caller. A missing consumable is logged twice, since its own getter has already reported an
    // error.
    if (!sprite)
        Log::Warning("Not support get Sprite from: {}.{} ", generalData.ResourceGroup, generalData.ResourceName);
    return sprite;
}

Sprite MainGameUtils::GetSpriteFromGeneralResourceData(
    RESOURCE_GROUP resourceGroup, std::string_view resourceName, bool isLargeImage) const
{
    // The enum becomes text because GeneralResourceData is built from a group string, so this call
    // joins the string overload below.
    return GetSpriteFromGeneralResourceData(ToString(resourceGroup), resourceName, isLargeImage);
}

Sprite MainGameUtils::GetSpriteFromGeneralResourceData(
    std::string_view resourceGroup, std::string_view resourceName, bool isLargeImage) const
{
    // The third argument is a fixed "1"; the lookup here reads just the group and the name.
    return GetSpriteFromGeneralResourceData(
        GeneralResourceData(std::string(resourceGroup), std::string(resourceName), "1"), isLargeImage);
}

Sprite MainGameUtils::GetSpriteFromAddInRuntime(const GeneralResourceData& generalData) const
{
    // The key is built in two steps, first the picture name and then the hall table conversion.
    // The conversion runs for every group, and a name whose type is not a hall table comes out as
    // its slot name.
    return Icons().AddInRuntimeSpriteDict.Get(CheckConvertHallTableResourceName(PictureName(generalData))).Sprite;
}

Sprite MainGameUtils::GetSpriteAddInRuntimeFromSpriteName(std::string_view spriteName) const
{
    // Compares the sprite's own name, not the dictionary key, so it has to walk the entries and
    // stops at the first match. Empty sprites are skipped before their name is read.
    for (const auto& [name, icon] : Icons().AddInRuntimeSpriteDict) {
        if (icon.Sprite && icon.Sprite.Name() == spriteName)
            return icon.Sprite;
    }
    return {};
}

Sprite MainGameUtils::GetSpriteFromConsumables(std::string_view resourceName, bool isLargeImage) const
{
    // Tries the "_Large" variant first, so "Energy" would be searched as "Energy_Large". If there
    // is none, the plain picture is used without a log entry; only a missing plain picture is an
    // error.
    if (isLargeImage) {
        if (const Sprite large = FindIcon(Icons().ConsumablesList, std::string(resourceName) + "_Large"))
            return large;
    }
    const Sprite plain = FindIcon(Icons().ConsumablesList, resourceName);
    if (!plain)
        Log::Error("Not found Sprite from {}", resourceName);
    return plain;
}

Sprite MainGameUtils::GetSpriteFromFacilityResouceName(std::string_view resourceName) const
{
    // The facility type is derived from the slot name rather than from the name passed in, so the
    // conversion to a slot has to come first.
    const std::string nameSlot = MainGame::Config().GetFacilityResourceNameSlot(resourceName);
    return GetSpriteFromFacility(MainGame::Config().GetFacilityTypeStringFromResourceName(nameSlot), nameSlot);
}

Sprite MainGameUtils::GetSpriteFromFacility(std::string_view resourceType, std::string_view resourceName) const
{
    // Only the name used for the search is converted. The view is still chosen by the original
    // resourceType, and a type outside the six views gives an empty sprite.
    const std::string name = CheckConvertHallTableResourceName(resourceName);
    switch (GameData::Facility().EntityGroupInView(resourceType)) {
    case IN_VIEW::Outside: return FindIcon(Icons().StoreOutsideSpriteList, name);
    case IN_VIEW::Kitchen: return FindIcon(Icons().StoreKitchenSpriteList, name);
    case IN_VIEW::Hall: return FindIcon(Icons().StoreHallSpriteList, name);
    case IN_VIEW::VIP1: return FindIcon(Icons().StoreVip1SpriteList, name);
    case IN_VIEW::VIP2: return FindIcon(Icons().StoreVip2SpriteList, name);
    case IN_VIEW::VIP3: return FindIcon(Icons().StoreVip3SpriteList, name);
    default: return {};
    }
}

// Lets hall tables that differ only in the last character of their type share one set of pictures.
// Other resources get just their slot name.
std::string MainGameUtils::CheckConvertHallTableResourceName(std::string_view resourceName) const
{
    const std::string nameSlot = MainGame::Config().GetFacilityResourceNameSlot(resourceName);
    const std::string type = MainGame::Config().GetFacilityTypeStringFromResourceName(nameSlot);
    if (!GameDataFacility::IsHallTable(type))
        return nameSlot;
    // Drops the last character of the type and appends the last two of the slot name. A type
    // "Table3" with a slot name ending in "02" would give "Table_02". The type's suffix must
    // therefore be a single character, and the slot name needs at least two.
    return type.substr(0, type.size() - 1) + "_" + nameSlot.substr(nameSlot.size() - 2);
}

Sprite MainGameUtils::GetSpriteFromFoodName(std::string_view foodName) const
{
    // The text before the first underscore selects the list, so "Pizza_03" is read as Pizza.
    // Without an underscore the whole name is converted. The search itself uses the full name
    // either way.
    switch (EnumHelpers<MENU_TYPE>::Convert(foodName.substr(0, foodName.find('_')))) {
    case MENU_TYPE::Pizza: return FindIcon(Icons().PizzaSpriteList, foodName);
    case MENU_TYPE::Salad: return FindIcon(Icons().SaladSpriteList, foodName);
    case MENU_TYPE::Pasta: return FindIcon(Icons().PastaSpriteList, foodName);
    case MENU_TYPE::Sandwiches: return FindIcon(Icons().SandwichesSpriteList, foodName);
    case MENU_TYPE::Appetizers: return FindIcon(Icons().AppetizersSpriteList, foodName);
    case MENU_TYPE::Beverages: return FindIcon(Icons().BeveragesSpriteList, foodName);
    case MENU_TYPE::Desserts: return FindIcon(Icons().DessertsSpriteList, foodName);
    case MENU_TYPE::Risotto: return FindIcon(Icons().RisottoSpriteList, foodName);
    default: return {};
    }
}

Sprite MainGameUtils::GetSpriteFromOfferName(std::string_view offerName) const
{
    const auto* offer = OffersInfoConfig::Instance->Index_OfferName.Find(offerName);
    if (!offer)
        Log::Error("[GetSpriteFromOfferName] - Not exist offer: {}", offerName);
    const Sprite own = offer ? FindIcon(Icons().OfferSpriteList, offer->IconName) : Sprite();
    // "Default" covers two cases: an offer with no row, which is logged above, and a row whose
    // icon is not in the list, which is not.
    return own ? own : FindIcon(Icons().OfferSpriteList, "Default");
}

// This getter and the ones below each pass the name unchanged to a single list and log nothing
// themselves. Reporting a miss is left to the caller.
Sprite MainGameUtils::GetSpriteFromStorageItemName(std::string_view itemName) const
{
    return FindIcon(Icons().StorageSpriteList, itemName);
}

Sprite MainGameUtils::GetSpriteFromStaffName(std::string_view staffName) const
{
    return FindIcon(Icons().StaffSpriteList, staffName);
}

// Expects the picture name that SkinPictureName produces, which can differ from the skin's
// resource name.
Sprite MainGameUtils::GetSpriteFromSkinStaffName(std::string_view skinName) const
{
    return FindIcon(Icons().SkinStaffSpriteList, skinName);
}

Sprite MainGameUtils::GetSpriteFromCustomerName(std::string_view customerName) const
{
    return FindIcon(Icons().CustomerSpriteList, customerName);
}

Sprite MainGameUtils::GetSpriteFromAvatarName(std::string_view name) const
{
    return FindIcon(Icons().AvatarSpriteList, name);
}

Sprite MainGameUtils::GetSpriteFromFrameName(std::string_view name) const
{
    return FindIcon(Icons().FrameSpriteList, name);
}

Sprite MainGameUtils::GetSpriteFromWorldMapName(std::string_view name) const
{
    return FindIcon(Icons().WorldMapSpriteList, name);
}

Sprite MainGameUtils::GetSpriteFromGeneralName(std::string_view name) const
{
    return FindIcon(Icons().GeneralSpriteList, name);
}

Sprite MainGameUtils::GetSpriteFromRarity(std::string_view rarity) const
{
    return FindIcon(Icons().RaritySpriteList, rarity);
}

} // namespace ct
