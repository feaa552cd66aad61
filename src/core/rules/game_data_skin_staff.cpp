/*
 * Manages staff outfits in one wardrobe per member, kept by the user resource manager. The unlock
 * paths differ in how they are paid: with a resource, with fragments or not at all. Each finds the
 * config row, gets or creates the wardrobe and ends in Grant, which hangs the outfit, puts it on a
 * hired member and adds its bonus. The Collect methods wrap these unlocks for rewards and emit
 * StaffSkinChanged on success; the unlock methods leave that signal to their caller.
 */
#include "core/rules/game_data_skin_staff.h"

#include "config/staff_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/resources/main_game_find_resource.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_staff.h"
#include "core/rules/purchase_reports.h"
#include "core/scene_link.h"
#include "core/utils/main_game_utils.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {
namespace {

using SkinRow = SkinStaffConfigsLibData;

constexpr std::string_view kUnlockSource = "Unlock Skin Staff";

RecordMap<SkinsStaffOwner>& Wardrobes()
{
    return MainGame::UserResourceManager().GetSkinStaffOwners();
}

// Accepts an outfit's name or its fragment's name, so rewards of either sort can be traced to a
// config row.
const SkinRow* FindSkin(std::string_view skinOrFragment)
{
    return MainGame::Config().GetSkinStaffConfigsLibDataFromSkinNameOrFragment(skinOrFragment);
}

const SkinRow* FindSkinToUnlock(std::string_view skinOrFragment)
{
    const SkinRow* skin = FindSkin(skinOrFragment);
    if (!skin)
        Log::Error("[UnlockedSkinStaff]: Not exist skin name in config: {}", skinOrFragment);
    return skin;
}

bool Owns(const SkinsStaffOwner& wardrobe, std::string_view skinName)
{
    return std::ranges::count(wardrobe.SkinsOwners, skinName) > 0;
}

// Checks first, so an outfit appears once in the wardrobe however often it is granted.
void Hang(SkinsStaffOwner& wardrobe, const std::string& skinName)
{
    if (!Owns(wardrobe, skinName))
        wardrobe.SkinsOwners.push_back(skinName);
}

GeneralResourceData BonusOf(const SkinRow& skin)
{
    return {skin.ResourceGroupEarn, skin.ResourceNameEarn, std::to_string(skin.ResourceValueEarn)};
}

void Grant(SkinsStaffOwner& wardrobe, const SkinRow& skin)
{
    Hang(wardrobe, skin.SkinName);
    // For a member who is not hired yet the outfit is only hung in the wardrobe, and the one in
    // use stays.
    if (GameData::Staff().StaffOwnerByName(skin.StaffName))
        wardrobe.SkinUsing = skin.SkinName;
    MainGame::UserResourceManager().Add(BonusOf(skin));
}

void ReportGrant(const SkinRow& skin, std::string_view bonusSource)
{
    PurchaseReports::Earned(kUnlockSource, {RESOURCE_GROUP::SkinStaff, skin.SkinName, 1});
    PurchaseReports::RatingEarned(bonusSource, BonusOf(skin), PROGRESS_QUEST_CODE::UPGRADE_SERVICE_RATING);
    PurchaseReports::ToastGain(BonusOf(skin));
}

// Takes the cost by value because a shortfall turns it into the missing amount: with a price of
// 500 and 320 held, the dialog asks for 180 and nothing is charged.
bool PayOrAskForMore(GeneralResourceData cost)
{
    UserResourceManager& resources = MainGame::UserResourceManager();
    const int64_t held = resources.GetResourceConsumableValue(cost.ResourceName);
    if (held >= cost.ValueLong()) {
        resources.Sub(cost);
        return true;
    }
    cost.SetValue(cost.ValueLong() - held);
    MainGame::View().ShowDialogWhenRequestMoreResource(cost);
    return false;
}

} // namespace

std::string GameDataSkinStaff::GetDefaultSkinFromStaffName(std::string_view staffName) const
{
    // An outfit named after the member wins; otherwise the member's first row in the table is the
    // default. With neither, the error is logged and the answer is empty.
    if (SkinStaffConfigs::Instance->Index_SkinName.Contains(staffName))
        return std::string(staffName);
    const auto skins = SkinStaffConfigs::Instance->Group_StaffName.Find(staffName);
    if (!skins.empty())
        return skins.front()->SkinName;
    Log::Error("[GetDefaultSkinFromStaffName]: Not exist skin in config for staff {}", staffName);
    return {};
}

SkinsStaffOwner GameDataSkinStaff::CreateSkinsStaffOwner(std::string_view staffName) const
{
    SkinsStaffOwner wardrobe;
    wardrobe.StaffName = staffName;
    wardrobe.SkinUsing = GetDefaultSkinFromStaffName(staffName);
    wardrobe.SkinsOwners = {wardrobe.SkinUsing};
    return wardrobe;
}

SkinsStaffOwner& GameDataSkinStaff::SkinStaffOwnerByName(std::string_view staffName)
{
    SkinsStaffOwner* wardrobe = Wardrobes().Find(staffName);
    return wardrobe ? *wardrobe : Wardrobes().Set(staffName, CreateSkinsStaffOwner(staffName));
}

bool GameDataSkinStaff::SkinOwners(std::string_view skinName) const
{
    const SkinRow* skin = MainGame::Config().GetSkinStaffConfigsLibData(skinName);
    // Only looks, so asking about a member without a wardrobe does not create one.
    const SkinsStaffOwner* wardrobe = skin ? Wardrobes().Find(skin->StaffName) : nullptr;
    return wardrobe && Owns(*wardrobe, skinName);
}

std::string GameDataSkinStaff::SkinUsing(std::string_view staffName) const
{
    const SkinsStaffOwner* wardrobe = Wardrobes().Find(staffName);
    return wardrobe ? wardrobe->SkinUsing : "";
}

int32_t GameDataSkinStaff::SkinFragment(std::string_view fragmentName) const
{
    // The fragment leads to its outfit's row, whose staff name picks the wardrobe; with either
    // missing the count is 0.
    const SkinRow* skin = FindSkin(fragmentName);
    const SkinsStaffOwner* wardrobe = skin ? Wardrobes().Find(skin->StaffName) : nullptr;
    return wardrobe ? wardrobe->SkinsFragmentOwners.Get(fragmentName).Get() : 0;
}

bool GameDataSkinStaff::ActiveSkinUsing(std::string_view staffName, std::string_view skinName)
{
    SkinsStaffOwner* wardrobe = Wardrobes().Find(staffName);
    if (!wardrobe || !Owns(*wardrobe, skinName))
        return false;
    wardrobe->SkinUsing = skinName;
    return true;
}

bool GameDataSkinStaff::UnlockedSkinStaff(std::string_view skinName, bool force)
{
    const SkinRow* skin = FindSkinToUnlock(skinName);
    if (!skin)
        return false;
    // The wardrobe is stored before payment, so a purchase that fails still leaves one with the
    // default outfit.
    SkinsStaffOwner& wardrobe = SkinStaffOwnerByName(skin->StaffName);
    const GeneralResourceData cost(skin->ResourceGroupCost, skin->ResourceNameCost, skin->ResourceValueCost);
    if (!force && !PayOrAskForMore(cost))
        return false;

    // The basic look goes by the member's own name.
    Hang(wardrobe, skin->StaffName);
    Grant(wardrobe, *skin);
    // A forced unlock costs nothing and is not reported, though Grant has added the bonus all the
    // same.
    if (!force) {
        PurchaseReports::Spent("Unlock Skin", cost);
        ReportGrant(*skin, "Earn Resource From Unlock Skin Staff");
    }
    return true;
}

bool GameDataSkinStaff::UnlockedSkinByFragment(std::string_view skinName, bool showWarning)
{
    const SkinRow* skin = FindSkinToUnlock(skinName);
    if (!skin)
        return false;
    const std::string& fragment = skin->SkinFragmentItem;
    const int64_t needed = skin->SkinUnlockAmount;
    // With 50 needed and 30 held, 20 are missing. A need of 0 passes at once.
    if (const int64_t missing = needed - SkinFragment(fragment); missing > 0) {
        if (showWarning)
            MainGame::View().ShowDialogWhenRequestMoreResource({RESOURCE_GROUP::SkinFragmentStaff, fragment, missing});
        return false;
    }

    SkinsStaffOwner& wardrobe = SkinStaffOwnerByName(skin->StaffName);
    // Past the shortage test a positive need means that at least that many are held, so the
    // wardrobe's fragment entry exists for At. With a need of 0 there may be no entry, hence the
    // condition. Any surplus stays: 60 held less 50 leaves 10.
    if (needed > 0)
        wardrobe.SkinsFragmentOwners.At(fragment) -= needed;
    Grant(wardrobe, *skin);
    PurchaseReports::Spent("Unlock Skin By Fragment", {RESOURCE_GROUP::SkinFragmentStaff, fragment, needed});
    ReportGrant(*skin, kUnlockSource);
    return true;
}

bool GameDataSkinStaff::UnlockedSkinStaffFromMilestoneEvent(std::string_view skinName)
{
    const SkinRow* skin = FindSkinToUnlock(skinName);
    if (!skin)
        return false;
    // Nothing is paid on this path, so only the gain is reported.
    Grant(SkinStaffOwnerByName(skin->StaffName), *skin);
    ReportGrant(*skin, "Earn Resource from Unlock Skin Staff");
    return true;
}

void GameDataSkinStaff::CollectSkinStaff(std::string_view skinName, int64_t)
{
    const SkinRow* skin = FindSkin(skinName);
    if (!skin)
        Log::Error("[CollectSkinStaff]: Not exist: {}", skinName);
    else if (UnlockedSkinStaffFromMilestoneEvent(skin->SkinName))
        SceneLink::Tell().StaffSkinChanged.Emit(skin->StaffName);
}

void GameDataSkinStaff::CollectSkinFragment(std::string_view fragmentName, int64_t value)
{
    const SkinRow* skin = FindSkin(fragmentName);
    if (!skin) {
        Log::Error("[CollectSkinFragment]: Error Parse SkinFragmentItem: {}", fragmentName);
        return;
    }
    // The fragments are stored first, because the unlock below reads the stored count. With 45
    // held and 10 more against a need of 50, the outfit is unlocked and 5 remain.
    SkinStaffOwnerByName(skin->StaffName).SkinsFragmentOwners.GetOrAdd(fragmentName) += value;
    // Falling short is an ordinary result while fragments are being gathered, so the dialog is
    // switched off.
    if (UnlockedSkinByFragment(skin->SkinName, false))
        SceneLink::Tell().StaffSkinChanged.Emit(skin->StaffName);
}

bool GameDataSkinStaff::HasCollectInEvent(std::string_view skinName) const
{
    // An outfit with no event group answers false without asking the events.
    const SkinRow* skin = MainGame::Config().GetSkinStaffConfigsLibData(skinName);
    return skin && !skin->EventNameGroup.empty()
        && MainGame::FindResource().HasCollectInEvent(
            skin->EventNameGroup, {RESOURCE_GROUP::SkinStaff, skin->SkinName, 1});
}

std::string GameDataSkinStaff::GetEventIDContainSkinResource(std::string_view resourceName) const
{
    // Where several events hold the resource, the first one listed is the answer; where none does,
    // it is empty.
    const auto eventIDs = EventBeginnerManager::GetEventIDListContainsResource(resourceName);
    return eventIDs.empty() ? "" : eventIDs.front();
}

std::vector<const SkinStaffPropertiesLibData*> GameDataSkinStaff::SkinStaffPropertiesLibDatas(
    std::string_view skinName) const
{
    const auto rows = SkinStaffProperties::Instance->Group_SkinName.Find(skinName);
    // Copies the pointers only; the rows still belong to the config table.
    return {rows.begin(), rows.end()};
}

std::string GameDataSkinStaff::GetStringStaffProperties(const SkinStaffPropertiesLibData& row) const
{
    return MainGame::Utils().GetStringWithParam(row.Properties, row.Param1);
}

} // namespace ct
