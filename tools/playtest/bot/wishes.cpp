/*
 * Lists what the bot could buy and picks one purchase. Furniture, staff and dishes each add wishes
 * holding a price, what they count towards and a function that makes the purchase on the screen.
 * ChooseWish drops those that lack supplies or would eat into savings for the next room or flight,
 * then weighs cash price by Reluctance and takes the lowest. Nothing is bought here: the caller
 * runs the wish's buy function. Prices and ownership are read anew on each listing, so a wish
 * describes the moment it was made.
 */
#include "playtest/bot/wishes.h"

#include "config/facility_tables.h"
#include "config/menu_tables.h"
#include "config/staff_tables.h"
#include "config/world_map_tables.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_menu.h"
#include "core/rules/game_data_staff.h"
#include "core/rules/game_data_tier.h"
#include "playtest/bot/hands.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/world_map/stage_departure.h"
#include "progression/world_map/world_map_controller.h"
#include "screens/staff/staff_member.h"
#include "screens/store/facility_model.h"
#include "screens/store/store_areas.h"

#include <fmt/format.h>

namespace ct {
namespace {

using enum RESOURCE_CONSUMABLES;

/// A page of the store, and the buttons that lead to it.
struct Shelf {
    STORE_TAB tab;
    std::string tabButton;
    DiningArea area = DiningArea::Unknown;

    SUB_TAB SubTab() const { return StoreAreas::SubTabOf(area); }

    void Open(Hands& hands) const
    {
        hands.Open("BtnStore", "PopupStore");
        hands.Tap("PopupStore/" + tabButton);
        // Optional, so a tab that has no button for this area is left as it opened.
        hands.TapIfShown("PopupStore/Btn" + ToString(area));
    }
};

std::vector<Shelf> Shelves()
{
    using enum DiningArea;
    std::vector<Shelf> shelves{{STORE_TAB::OUTSIDE_TAB, "BtnOutside"}, {STORE_TAB::KITCHEN_TAB, "BtnKitchen"}};
    // The first VIP room of each floor is listed in any case; the other rooms and the halls need
    // an entry in the group views.
    const auto exists = [](DiningArea area) {
        return area == VIP101 || area == VIP201 || area == VIP301
            || FacilityGroupViewConfigs::Instance->Group_GroupView.Contains(area);
    };
    for (const DiningArea area : {Hall1, Hall2, Hall3}) {
        if (exists(area))
            shelves.push_back({STORE_TAB::HALL_TAB, "BtnHall", area});
    }
    for (const DiningArea area : {VIP101, VIP102, VIP103, VIP201, VIP202, VIP203, VIP301, VIP302, VIP303}) {
        if (exists(area))
            shelves.push_back({STORE_TAB::VIP_TAB, "BtnVip", area});
    }
    return shelves;
}

// The first slot keeps the bare model name and others get a number, so "Oven" in slot 2 becomes
// "Oven#2". Reluctance compares this text with the quest's parameter.
std::string SubjectOf(std::string_view model, int32_t slot)
{
    return slot == GameDataFacility::kFirstSlot ? std::string(model) : fmt::format("{}#{}", model, slot);
}

Wish WishForArea(const Shelf& shelf, const StoreArea& area)
{
    const GameDataFacility& facilities = GameData::Facility();
    const std::string& stageRoom = WorldMapController::CurrentStage()->RequirementUnlock;
    // The area must have at least one unlock row: the first names the wish, and every row adds a
    // cost. It is the stage's room only if both the view and the slot match what the current stage
    // requires. The shelf is captured by value because the list it comes from is gone by the time
    // the wish is bought.
    Wish wish{.subject = SubjectOf(area.facilityUnlock.front()->FacilityName, area.slotIndexClean),
        .isInvestment = true,
        .isStageRoom = facilities.GetViewFromRoom(stageRoom) == facilities.EntityGroupInView(area.lockType)
            && facilities.GetSlotIndexFromRoom(stageRoom) == area.slotIndexClean,
        .buy = [shelf](Hands& hands) {
            shelf.Open(hands);
            hands.Tap("PopupStore/BtnClean");
        }};
    for (const auto* row : area.facilityUnlock)
        wish.costs.emplace_back(row->CostResourceGroup, row->CostResourceName, row->CostResourceValue);
    return wish;
}

void AddModels(const Shelf& shelf, const StoreProvideData& slot, std::vector<Wish>& wishes)
{
    const std::string ownModel = GameData::Facility().GetFacilityNameDefaultInMapCurrent(slot.FacilityType);
    // A slot counts as open once the map's default model is owned there. That decides below which
    // button is tapped and whether a hall table is still an investment.
    const bool isOpen = GameData::Facility().FacilityOwnerByName(slot.SlotIndex, ownModel);
    const std::string row = fmt::format("PopupStore/{}_{}", slot.FacilityType, slot.SlotIndex);
    for (const auto* config : FacilityConfigs::Instance->Group_FacilityType.Find(slot.FacilityType)) {
        const std::string& name = config->FacilityName;
        const auto model = FacilityModel::LoadConfig(name, slot.SlotIndex);
        // Models without a next level have nothing left to buy, and those outside the "Default"
        // set are not considered.
        if (!model || !model->ConfigLevelDataNextLevel || !Contains(config->FacilitySetNames, "Default"))
            continue;
        const bool isHeld = model->IsHeld();
        if (!isHeld && !model->IsForSale())
            continue;
        wishes.push_back({.subject = SubjectOf(name, slot.SlotIndex),
            .star = model->LevelStar + 1,
            .costs = {isHeld ? model->UpgradeCost() : model->UnlockCost()},
            .isInvestment = !isOpen && GameDataFacility::IsHallTable(slot.FacilityType),
            .isOtherStyle = name != ownModel,
            .buy = [=](Hands& hands) {
                const std::string button = fmt::format("{}/{}", row, isOpen ? name : "BtnUnlock");
                shelf.Open(hands);
                hands.ScrollTo("PopupStore/Rows", button);
                hands.Tap(button);
                // In a slot that is not open the unlock button is the whole purchase; in an open
                // one the model's tap leads to an info popup with the button to press.
                if (isOpen)
                    hands.Tap(isHeld ? "PopupStoreInfo/BtnUpgrade" : "PopupStoreInfo/BtnBuy");
            }});
    }
}

void AddFurniture(std::vector<Wish>& wishes)
{
    for (const Shelf& shelf : Shelves()) {
        // A closed area offers at most its own unlocking, and that only when its tier is passed.
        // Its rows are skipped either way.
        if (const auto area = StoreAreas::AreaOf(shelf.tab, shelf.SubTab()); area && !area->IsOpen()) {
            if (area->IsTierPassed())
                wishes.push_back(WishForArea(shelf, *area));
            continue;
        }
        for (const StoreProvideData& slot : StoreAreas::RowsOf(shelf.tab, shelf.SubTab()))
            AddModels(shelf, slot, wishes);
    }
}

void AddStaff(std::vector<Wish>& wishes)
{
    if (!MainGame::ProgressionQuest().IsFinishQuestName("UNLOCK_CALCULATOR"))
        return;
    for (const auto* config : StaffConfigs::Instance->dataArray()) {
        const auto member = StaffMember::Find(config->StaffName);
        if (!member || !GameData::Staff().CheckStaffActiveInMapCurrent(config->StaffName) || !member->PassesTier())
            continue;
        const bool isHired = member->IsHired;
        // What blocks a wish depends on the state: someone hired needs a next level to train for,
        // someone not hired needs the facility they work at.
        if (isHired ? !member->NextLevel() : !member->PassesFacility())
            continue;
        wishes.push_back({.subject = config->StaffName,
            .star = isHired ? member->Level->Star + 1 : 0,
            .rating = ServiceRating,
            .costs = {isHired ? member->TrainingCost() : member->RecruitCost()},
            .isInvestment = !isHired,
            .buy = [=](Hands& hands) {
                // config is captured as a pointer, so the staff table has to outlive the wish.
                const std::string card = "PopupStaff/" + config->StaffName;
                hands.Open("GameplayMainUI/BtnStaff", "PopupStaff");
                hands.Tap("PopupStaff/Btn" + config->StaffType);
                hands.ScrollTo("PopupStaff/Cards", card);
                hands.Tap(card);
                hands.Tap(isHired ? "PopupStaffInfo/BtnTrain" : "PopupStaffInfo/BtnRecruit");
            }});
    }
}

std::string_view MenuTabOf(MENU_TYPE kind)
{
    if (kind == MENU_TYPE::Pizza)
        return "PopupMenu/TabPizza";
    return kind == MENU_TYPE::Beverages || kind == MENU_TYPE::Desserts ? "PopupMenu/TabDesserts" : "PopupMenu/TabFood";
}

void AddDishes(std::vector<Wish>& wishes)
{
    const GameDataMenu& menu = GameData::Menu();
    for (const auto* config : MenuConfigs::Instance->dataArray()) {
        const std::string& name = config->MenuName;
        const MENU_TYPE kind = *FindEnum<MENU_TYPE>(config->MenuType);
        // Only owned dishes are listed, since this wish is for the next star, and only while no
        // facility is still asked for their kind.
        if (!menu.MenuOwnerByName(name) || menu.MenuRequireFacilityUnlocked(kind) != FACILITY_TYPE::Unknown)
            continue;
        const auto* level = menu.MenuLevelConfigData(name);
        if (!menu.NextStar(name, level->Star) || !GameData::Tier().PassRequiredTier(level->RequiredTier))
            continue;
        Wish wish{.subject = name, .star = level->Star + 1, .rating = MenuRating, .buy = [=](Hands& hands) {
                      const std::string card = fmt::format("PopupMenu/{}/BtnDish", name);
                      hands.Open("BtnMenu", "PopupMenu");
                      hands.Tap(MenuTabOf(kind));
                      hands.TapIfShown("PopupMenu/Btn" + ToString(kind));
                      hands.ScrollTo("PopupMenu/Dishes", card);
                      hands.Tap(card);
                      hands.Tap("PopupMenuInfo/BtnUpgrade");
                  }};
        // The upgrade may cost several resources; each becomes a cost of its own, and the key is
        // not needed.
        for (const auto& [currency, cost] : menu.GetUpgradeCost(level->MenuType, level->UpgradeRequiredGroupID))
            wish.costs.push_back(cost);
        wishes.push_back(std::move(wish));
    }
}

bool HoldsTheTierBack(RESOURCE_CONSUMABLES rating)
{
    GameDataTier& tiers = GameData::Tier();
    const TierLibData* next = tiers.TierLibDataByLevel(tiers.TierAchievementDataInWorldMapLimit()->Level + 1);
    // False when there is no further tier or the rating just meets the demand. Any rating other
    // than facility or service is measured against the menu's.
    return next
        && Held(rating) < (rating == FacilityRating ? next->FacilityRating
                   : rating == ServiceRating        ? next->ServiceRating
                                                    : next->MenuRating);
}

/// How many times its price it feels: the cheapest by this measure is bought first.
double Reluctance(const Wish& wish)
{
    // The current quest comes first, but only up to the star it asks for: with a Quantity of 3, an
    // upgrade to star 4 is weighed like any other. An ordinary wish gets 1, 3, 6 or 18. So an
    // upgrade at 1000 that helps no tier weighs 3000, and an investment at 4000, weighing 2400,
    // goes before it.
    const auto quest = MainGame::ProgressionQuest().GetCurrentQuestDataConfig();
    if (quest && quest->QuestNameParam == wish.subject && wish.star <= quest->Quantity)
        return 0.2;
    if (wish.isInvestment)
        return 0.6;
    return (HoldsTheTierBack(wish.rating) ? 1 : 3) * (wish.isOtherStyle ? 6 : 1);
}

/// The room or the fare, once nothing else keeps the player on the stage.
int64_t PriceOfMovingOn(const std::vector<Wish>& wishes)
{
    // While a rating is short, 0 tells ChooseWish not to save. After that the goal is the stage's
    // room if it is among the wishes, otherwise the cash part of the departure costs.
    if (std::ranges::any_of(std::array{FacilityRating, ServiceRating, MenuRating}, HoldsTheTierBack))
        return 0;
    const auto room = std::ranges::find_if(wishes, &Wish::isStageRoom);
    return (room != wishes.end() ? *room : Wish{.costs = StageDeparture::Costs(*WorldMapController::CurrentStage())})
        .Cash();
}

} // namespace

int64_t Held(RESOURCE_CONSUMABLES consumable)
{
    return MainGame::UserResourceManager().GetResourceConsumableValue(consumable);
}

int64_t Wish::Cash() const
{
    int64_t cash = 0;
    // Other currencies count as nothing here; ChooseWish checks those separately.
    for (const GeneralResourceData& cost : costs)
        cash += cost.ResourceName == ToString(RESOURCE_CONSUMABLES::Cash) ? cost.ValueLong() : 0;
    return cash;
}

std::vector<Wish> ListWishes()
{
    std::vector<Wish> wishes;
    AddFurniture(wishes);
    AddStaff(wishes);
    AddDishes(wishes);
    return wishes;
}

std::optional<Wish> ChooseWish()
{
    std::vector<Wish> wishes = ListWishes();
    const int64_t goal = PriceOfMovingOn(wishes);
    // With a goal of 10000, a wish up to 400 in cash stays and one at 401 goes, while the stage's
    // room is exempt. The price must be taken before this, as the filter could drop the room from
    // the list.
    std::erase_if(wishes, [goal](const Wish& wish) {
        const bool lacksSupplies = std::ranges::any_of(wish.costs, [](const GeneralResourceData& cost) {
            // Cash is left out because too little of it should not remove a wish, only delay it.
            return cost.ResourceName != ToString(Cash)
                && !MainGame::UserResourceManager().CheckResourcesAvailable(cost);
        });
        // Only trifles are bought while saving up.
        return lacksSupplies || (goal > 0 && !wish.isStageRoom && wish.Cash() > goal / 25);
    });
    // A wish that costs no cash weighs 0 and wins. On a tie the earlier one is kept, so furniture
    // goes before staff and staff before dishes.
    const auto best = std::ranges::min_element(
        wishes, {}, [](const Wish& wish) { return static_cast<double>(wish.Cash()) * Reluctance(wish); });
    // Cash is compared only for the winner. If it is too dear, nothing is chosen, and the bot
    // saves for it instead of spending on the next best: a quest item at 1000 weighs 200 and
    // blocks a tier upgrade at 300 even with 500 in hand.
    return best != wishes.end() && best->Cash() <= Held(Cash) ? std::optional(*best) : std::nullopt;
}

} // namespace ct
