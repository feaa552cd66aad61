// A full restaurant is left to its staff, and meddled with. SOAK_HOURS says for how long: one hour by default.
#include "core/rules/game_data_facility.h"
#include "engine/scene/node_tree.h"
#include "platform/random.h"
#include "simulation/dining/guests/customer_group.h"
#include "simulation/dining/guests/customer_group_controller.h"
#include "simulation/dining/orders/bill.h"
#include "simulation/dining/orders/order_controller.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/speed_up.h"
#include "simulation/staff/staff.h"
#include "simulation/staff/staff_controller.h"
#include "support/rules_test.h"

#include <map>
#include <set>

namespace ct {
namespace {

/// Nothing stays in one state for longer, empty tables and free staff aside.
constexpr double kStallSeconds = 15 * 60;
// In a run of one hour this makes 80 interventions.
constexpr int kMeddleEverySeconds = 45;

/// Notes how long things stay as they are.
class StallWatch {
public:
    // The longest wait of the whole run. It is never reset, so a stall that has since resolved
    // itself still counts.
    double Longest = 0;
    std::string LongestWhat;

    // Compares the present with the previous call only. The swap turns the last look into the old
    // one, and whatever is not noted this time loses its history, so a table that was empty in
    // between starts again from zero.
    void Look(double now)
    {
        seen.swap(before);
        seen.clear();
        for (const auto& group : GamePlay::Customers().CustomerGroups)
            Note(now, *group, "group", group->Status());
        for (const auto& [id, order] : GamePlay::Orders().OrderDict)
            Note(now, *order, "order", order->Status());
        for (const Ref<Table>& table : GamePlay::Tables().Tables) {
            if (table->Status != TABLE_STATUS::EMPTY)
                Note(now, *table, "table", table->Status);
        }
        // Leavers that have been destroyed are dropped first, because the loop below dereferences
        // every entry.
        std::erase(leavers, nullptr);
        // as_const gives both pointers the same type, which the braced list needs.
        for (const auto* list : {&GamePlay::Staffs().Members(), &std::as_const(leavers)}) {
            for (const Ref<Staff>& member : *list) {
                // One task may follow another within the frame, but then it leads somewhere else.
                if (member->Status != Staff::StaffStatus::Free)
                    Note(now, *member, "member", member->Status, member->PointDes.Get());
            }
        }
    }

    // Keeps a fired member under watch until it is destroyed, so one that never gets away shows up
    // as a stall.
    void Follow(Ref<Staff> fired) { leavers.push_back(fired); }

private:
    struct State {
        int32_t value;
        // Only compared as an address and never dereferenced, so it may outlive what it points to.
        const void* detail;
        double since;
    };

    // The clock runs on only if state and detail are both unchanged. A thing first noted at second
    // 100 and still the same at 130 has waited 30 seconds; a new target for a member starts again
    // at 0.
    void Note(
        double now, const Object& thing, std::string_view kind, NamedEnum auto state, const void* detail = nullptr)
    {
        State current{static_cast<int32_t>(state), detail, now};
        const auto old = before.find(thing.InstanceId());
        if (old != before.end() && old->second.value == current.value && old->second.detail == detail)
            current.since = old->second.since;
        seen[thing.InstanceId()] = current;
        if (now - current.since > Longest) {
            Longest = now - current.since;
            LongestWhat = fmt::format("{} {} {}", kind, thing.Path(), state);
        }
    }

    std::map<int64_t, State> seen, before;
    std::vector<Ref<Staff>> leavers;
};

struct Trial {
    std::string city;
    uint64_t seed;
};

class Soak : public testing::TestWithParam<Trial> {
protected:
    static int64_t Cash() { return MainGame::UserResourceManager().GetResourceConsumableValue("Cash"); }

    // The upper bound is left out of the draw, so the index stays below the size, but the list
    // must not be empty. The item is returned as a copy, which lets the caller change the list
    // afterwards.
    template <class Items>
    auto AnyOf(const Items& items)
    {
        return items[dice.Range(0, static_cast<int>(items.size()))];
    }

    /// A paid table is dirty in the next frame at the latest, and keeps its order until it is cleaned.
    void AddUpBills()
    {
        for (const Ref<Table>& table : GamePlay::Tables().Tables) {
            const bool isPaid = table->Status == TABLE_STATUS::CHARGED || table->Status == TABLE_STATUS::DIRTY;
            // A table stays paid for many frames. Insert succeeds only for an order id not seen
            // before, so each bill is added once.
            if (isPaid && paidOrders.insert(table->OrderID()).second) {
                const Bill bill(GamePlay::Orders().MenusListOrder(table->OrderID()));
                expectedCash += bill.Profit.ValueLong() + bill.Tip();
            }
        }
    }

    /// The same member comes straight back, so every job stays covered.
    void FireAndHire()
    {
        const Ref<Staff> member = AnyOf(GamePlay::Staffs().Members());
        watch.Follow(member);
        GamePlay::Staffs().FireStaff(member->StaffName);
        SceneLink::Tell().StaffHired.Emit(member->StaffName);
    }

    void Reskin()
    {
        const Ref<Table> table = AnyOf(GamePlay::Tables().Tables);
        // Draws 0, 1 or 2, so two times in three it is a table that changes, and otherwise
        // something in the kitchen.
        const bool ofTable = dice.Range(0, 3) > 0;
        using enum FACILITY_TYPE;
        const FACILITY_TYPE type
            = ofTable ? table->Type : AnyOf(std::array{KitchenSink, KitchenCooktop, KitchenDispenserzone});
        const int32_t slot = ofTable ? table->SlotIndex : GameDataFacility::kFirstSlot;
        // The numbers run from 1 to 3, giving names such as KitchenSink_02.
        const std::string model = fmt::format("{}_0{}", type, dice.Range(1, 4));
        GameData::Facility().UnlockedFacility(slot, type, model, true);
        SceneLink::Tell().FacilityShown.Emit(*GameData::Facility().ActiveFacilityUsing(slot, type, model));
    }

    void SpeedUp()
    {
        MainGame::UserResourceManager().Set(RESOURCE_CONSUMABLES::Diamond, 1000);
        const auto buttons = GamePlay::Instance->GetNode()->GetAllInChildren<SpeedUpTimePerDiamondMono>();
        if (!buttons.empty())
            AnyOf(buttons)->OnClickBoost();
    }

    // Whatever the intervention itself does to the cash is added to the expectation. If it costs
    // 300, both sides fall by 300, and the comparison still tests the bills alone.
    void Meddle()
    {
        const int64_t cashBefore = Cash();
        std::invoke(AnyOf(std::array{&Soak::FireAndHire, &Soak::Reskin, &Soak::SpeedUp}), this);
        expectedCash += Cash() - cashBefore;
    }

    Playthrough game{{.seed = GetParam().seed}};
    // A generator apart from the game's own but with the same seed, so a trial can be repeated and
    // the choices here draw nothing from the game's numbers.
    platform::Random dice{GetParam().seed};
    StallWatch watch;
    std::set<int32_t> paidOrders;
    int64_t expectedCash = 0;
};

TEST_P(Soak, NothingStallsLeaksOrGoesMissingFromTheTill)
{
    const char* setting = std::getenv("SOAK_HOURS");
    // Fractions work too: 0.5 gives 1800 seconds.
    const auto seconds = static_cast<int>(ParseNumber<double>(setting ? setting : "").value_or(1) * 3600);
    Stages::Set(game, "open");
    Stages::Set(game, "city", GetParam().city);
    Stages::Set(game, "staffed", "full");
    // Read after the stages are set, so that money they bring does not look like a surplus.
    expectedCash = Cash();
    // Has to run in every frame and not once a second, or a table could be paid and cleaned
    // between two looks and its bill be missed.
    game.onFrame = [this] { AddUpBills(); };

    std::array<int, 2> mostNodes{}; // in each half
    for (int second = 1; second <= seconds; ++second) {
        game.Wait(1);
        if (second % kMeddleEverySeconds == 0)
            Meddle();
        watch.Look(second);
        ASSERT_LT(watch.Longest, kStallSeconds) << watch.LongestWhat << " at second " << second;
        ASSERT_EQ(Cash(), expectedCash) << "at second " << second;
        // The comparison gives 0 or 1 and so picks the half: in 3600 seconds, 1800 still belongs
        // to the first.
        int& most = mostNodes[second > seconds / 2];
        most = std::max(most, NodeTree::CountNodes());
    }
    game.onFrame = nullptr;

    EXPECT_GT(paidOrders.size(), seconds / 180u) << "a bill every three minutes at the least";
    // Node counts go up and down with the guests, hence the allowance of 15 percent: after a peak
    // of 1000, the second half must stay below 1150. A steady leak would climb past it.
    EXPECT_LT(mostNodes[1], mostNodes[0] * 1.15);
    fmt::print("{} bills; longest wait {} s ({}); at most {} and then {} nodes\n", paidOrders.size(), watch.Longest,
        watch.LongestWhat, mostNodes[0], mostNodes[1]);
}

// The seed is part of the name because GoogleTest needs unique names, and NewYork appears twice.
INSTANTIATE_TEST_SUITE_P(Restaurants, Soak,
    testing::Values(Trial{"NewYork", 1}, Trial{"NewYork", 2}, Trial{"Venice", 3}, Trial{"Paris", 4}),
    [](const auto& run) { return fmt::format("{}{}", run.param.city, run.param.seed); });

} // namespace
} // namespace ct
