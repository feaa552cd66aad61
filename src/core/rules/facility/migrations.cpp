/*
 * Brings the saved facility records into the present layout when GameDataFacility is constructed.
 * First, types that are only numbers get names and level lists become models with stars; then the
 * owners move into slots grouped by type; last, short slot indexes become five-digit ones. The
 * order matters, because each step reads what the one before it has written. Records are changed
 * in place, and those already converted are recognised and left as they are, so the steps can run
 * at every start.
 */
#include "core/rules/game_data_facility.h"
#include "data/restaurant_records.h"
#include "data/user_data.h"
#include "engine/base/format.h"
#include "framework/enum_helpers.h"
#include "platform/log.h"

#include <algorithm>
#include <regex>

namespace ct {
namespace {

constexpr int32_t kFirstSlot = GameDataFacility::kFirstSlot;
// Indexes up to and including this one count as short and are moved up by kFirstSlot.
constexpr int32_t kLastShortSlot = 10000;
constexpr int32_t kStars = GDefine::MAX_STAR_FACILITY;

// Built once, as compiling a regex is costly. It takes in all the digits, so "HallTable12" is
// matched whole.
const std::regex& HallTablePattern()
{
    static const std::regex pattern(R"(HallTable\d+)");
    return pattern;
}

/// For any of the three records that may hold only a number.
void NameType(auto& record)
{
    // The name doubles as the mark of a converted record. Without this test a second run would put
    // an already converted number through ConvertOldToNew again.
    if (record.FacilityTypeString.empty() && record.FacilityType != FACILITY_TYPE::Unknown) {
        record.FacilityType = GameDataFacility::ConvertOldToNew(record.FacilityType);
        record.FacilityTypeString = ToString(record.FacilityType);
    }
}

void KeepBestStar(MaskedMap<int32_t>& held, std::string_view name, int32_t star)
{
    // A lower star never replaces a higher one, so the order in which records are merged does not
    // matter.
    held.Set(name, std::max(star, held.Get(name).Get()));
}

/// Levels ran through the models, three to each: level 5 is the second model's second star.
void ConvertLevels(FacilityOwner& owner)
{
    const auto modelOf = [&](int32_t level) {
        // Rounds up to the model: with three stars each, level 3 gives "_01" and level 4 gives
        // "_02".
        return Format("{0}_{1:D2}", owner.FacilityTypeString, level / kStars + (level % kStars != 0 ? 1 : 0));
    };
    for (const int32_t level : owner.Owners) {
        // Level 0 stands for no model and would otherwise produce a name ending in "_00".
        if (level == 0)
            continue;
        const std::string name = modelOf(level);
        owner.FacilityOwnerDict.TryAdd(name, 1);
        // A remainder of 0 is the model's top star: level 6 is the second model at star 3, not at
        // star 0.
        KeepBestStar(owner.FacilityOwnerDict, name, level % kStars == 0 ? kStars : level % kStars);
    }

    const std::string inUse = modelOf(owner.Using);
    // If the model in use is not among those converted, the result is dropped. Owners stays
    // untouched and ConvertedData unset, so the next start tries again.
    if (!owner.FacilityOwnerDict.Contains(inUse)) {
        Log::Error("[CheckConvertOldToNewData] - Not Match Data convert facility type: {}", owner.FacilityTypeString);
        owner.FacilityOwnerDict.Clear();
        return;
    }
    owner.FacilityNameUsing = inUse;
    owner.ConvertedData = true;
}

/// A slot that is there already gains the other's models, so that nothing is lost.
void Place(RecordMap<FacilitySlot>& slots, FacilitySlot slot)
{
    // The key is always the slot index in decimal. CheckConvertSlotIndexFrom1DigitTo5Digit tests
    // for this and rebuilds a map in which the two differ.
    const std::string key = std::to_string(slot.SlotIndex);
    FacilitySlot* present = slots.Find(key);
    if (!present) {
        slots.Set(key, std::move(slot));
        return;
    }
    for (const auto& [name, star] : slot.SlotFacilityDict)
        KeepBestStar(present->SlotFacilityDict, name, star);
    // The slot that was there first keeps its model in use; the newcomer's counts only where none
    // was set.
    if (present->FacilityNameUsing.empty())
        present->FacilityNameUsing = slot.FacilityNameUsing;
}

RecordMap<FacilitySlot>& SlotsOf(UserResource& restaurant, const std::string& type)
{
    // Creates the type's entry when it is missing, so even asking for the slots changes the save.
    FacilityOwnerSlot& owner = restaurant.FacilityOwnerSlotDict.GetOrAdd(type);
    owner.FacilityTypeString = type;
    return owner.FacilitySlots;
}

FacilitySlot AsSlot(const FacilityOwner& owner)
{
    FacilitySlot slot;
    slot.FacilityTypeString = owner.FacilityTypeString;
    slot.SlotFacilityDict = owner.FacilityOwnerDict;
    slot.FacilityNameUsing = owner.FacilityNameUsing;
    return slot;
}

bool IsRetiredTable(const FacilityOwner& owner)
{
    // HallTable1 passes IsHallTable as well but is still a type of its own, so it has to be
    // excluded.
    return GameDataFacility::IsHallTable(owner.FacilityTypeString)
        && owner.FacilityTypeString != ToString(FACILITY_TYPE::HallTable1);
}

/// Each hall table used to be a type of its own. Its models go by "HallTable2_01" or, if ConvertLevels named them,
/// by "UnUsed1_01".
FacilitySlot AsHallTableSlot(const FacilityOwner& owner)
{
    FacilitySlot slot;
    slot.FacilityTypeString = ToString(FACILITY_TYPE::HallTable1);
    // Two passes cover both ways of naming: the pattern turns "HallTable2_01" into
    // "HallTable1_01", and the plain replacement does the same for "UnUsed1_01".
    const auto rename = [&](const std::string& name) {
        return ReplaceAll(GameDataFacility::ReplacePatternHallTable(name, slot.FacilityTypeString),
            owner.FacilityTypeString, slot.FacilityTypeString);
    };
    for (const auto& [name, star] : owner.FacilityOwnerDict)
        KeepBestStar(slot.SlotFacilityDict, rename(name), star);
    slot.FacilityNameUsing = rename(owner.FacilityNameUsing);
    slot.SlotIndex = kFirstSlot + (owner.FacilityTypeString.back() - '1');
    return slot;
}

/// A table whose place is taken gets the next free one, after the others have had theirs.
void FoldRetiredTables(UserResource& restaurant)
{
    std::vector<FacilitySlot> displaced;
    for (const auto& owner : restaurant.FacilityOwners) {
        if (!IsRetiredTable(*owner))
            continue;
        const FacilitySlot table = AsHallTableSlot(*owner);
        RecordMap<FacilitySlot>& slots = SlotsOf(restaurant, table.FacilityTypeString);
        if (slots.Contains(std::to_string(table.SlotIndex)))
            displaced.push_back(table);
        else
            Place(slots, table);
    }
    for (FacilitySlot& table : displaced) {
        RecordMap<FacilitySlot>& slots = SlotsOf(restaurant, table.FacilityTypeString);
        // The index itself is advanced, so it still agrees with the key when the table is placed.
        // Each table is placed before the next one searches, so two displaced tables cannot end up
        // in one slot.
        while (slots.Contains(std::to_string(table.SlotIndex)))
            ++table.SlotIndex;
        Place(slots, table);
    }
}

} // namespace

GameDataFacility::GameDataFacility()
{
    CheckConvertOldToNewData();
    CheckConvertDataToMultiSlot();
    CheckConvertSlotIndexFrom1DigitTo5Digit();
}

void GameDataFacility::CheckConvertOldToNewData()
{
    Log::Info(" *** Check Convert Old To New Data ***");
    for (const auto& owner : UserData::UserResource().FacilityOwners) {
        // Has to come before ConvertLevels, which builds the model names from the type's name.
        NameType(*owner);
        if (!owner->ConvertedData && !owner->Owners.empty())
            ConvertLevels(*owner);
    }
    Log::Info(" *** End Check Convert Old To New Data ***");
}

void GameDataFacility::CheckConvertDataToMultiSlot()
{
    Log::Info(" *** Check Convert Data To Multi Slot ***");
    UserResource& restaurant = UserData::UserResource();
    // Any slot data means that the move has been made. The old owners are then not read again, as
    // they would overwrite or add to what has changed since; only missing type names are filled
    // in.
    if (!restaurant.FacilityOwnerSlotDict.empty()) {
        for (const auto& [type, owner] : restaurant.FacilityOwnerSlotDict) {
            NameType(*owner);
            for (const auto& [key, slot] : owner->FacilitySlots)
                NameType(*slot);
        }
        return;
    }

    for (const auto& owner : restaurant.FacilityOwners) {
        // Retired tables wait until all other owners have their slots, so that FoldRetiredTables
        // sees which places are taken.
        if (!IsRetiredTable(*owner))
            Place(SlotsOf(restaurant, owner->FacilityTypeString), AsSlot(*owner));
    }
    FoldRetiredTables(restaurant);
    Log::Info(" *** End Check Convert Data To Multi Slot ***");
}

void GameDataFacility::CheckConvertSlotIndexFrom1DigitTo5Digit()
{
    Log::Info(" *** Check Convert SlotIndex From 1 digit to 5 digit ***");
    for (const auto& [type, owner] : UserData::UserResource().FacilityOwnerSlotDict) {
        // A save that is converted already keeps its maps, which a caller may be going through.
        if (std::ranges::all_of(owner->FacilitySlots, [](const auto& entry) {
                return entry.second->SlotIndex > kLastShortSlot
                    && entry.first == std::to_string(entry.second->SlotIndex);
            }))
            continue;
        // The keys change with the indexes, so a new map is filled instead of altering the one
        // being looped over.
        RecordMap<FacilitySlot> rebuilt;
        for (const auto& [key, slot] : owner->FacilitySlots) {
            if (slot->SlotIndex <= kLastShortSlot)
                slot->SlotIndex += kFirstSlot;
            // If a moved index meets one that is already there, Place merges the two and the
            // models of both survive.
            if (!rebuilt.TryAdd(std::to_string(slot->SlotIndex), slot))
                Place(rebuilt, *slot);
        }
        owner->FacilitySlots = std::move(rebuilt);
    }
}

FACILITY_TYPE GameDataFacility::ConvertOldToNew(FACILITY_TYPE oldType)
{
    // The old numbers end with the last type of that time.
    constexpr size_t kOldTypes = 54;
    // A negative number turns into a huge position and so comes back unchanged, as do numbers past
    // the old range.
    const auto position = static_cast<size_t>(oldType);
    // The old number serves as a position in today's list of values, so the first 54 values must
    // keep their order or old saves turn into other types.
    return position < kOldTypes ? EnumHelpers<FACILITY_TYPE>::GetValues()[position] : oldType;
}

bool GameDataFacility::IsMatchPatternHallTable(std::string_view key)
{
    // Searches anywhere in the text: "HallTable2_01" matches, "HallTable" without a digit does
    // not.
    return std::regex_search(key.begin(), key.end(), HallTablePattern());
}

std::string GameDataFacility::ReplacePatternHallTable(std::string_view key, std::string_view replaceString)
{
    // Only the matched part is exchanged and a suffix such as "_01" stays. The replacement is a
    // regex format, in which a dollar sign has a special meaning.
    return std::regex_replace(std::string(key), HallTablePattern(), std::string(replaceString));
}

} // namespace ct
