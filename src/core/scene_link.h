#pragma once

#include "data/enums/restaurant.h"
#include "engine/base/object.h"
#include "engine/base/run_static.h"
#include "engine/base/signal.h"

#include <string>

namespace ct {

struct FacilitySlot;

/// What the rules tell the restaurant. A scene connects for as long as it exists; with none, nobody listens, and the
/// next one builds itself from the records.
struct SceneSignals {
    /// The slot's facility in use is to be shown.
    Signal<FacilitySlot&> FacilityShown;
    /// The dishes that can be ordered have changed.
    Signal<> MenuChanged;
    /// These three pass the member's name.
    Signal<const std::string&> StaffHired;
    Signal<const std::string&> StaffUpgraded;
    Signal<const std::string&> StaffSkinChanged;
    /// The staff may drop things again.
    Signal<> DayChanged;
    /// True when a change of map begins, false when it is over.
    Signal<bool> Muted;
    /// Signs and labels in the rooms are out of date, as after a change of language.
    Signal<> RefreshUI;
    /// A visitor has come in, and the display may show a short cut to it.
    Signal<> VisitorCame;
};

/// What the rules ask the restaurant. The bodies here are the answers while there is none.
class SceneQueries : public Object {
public:
    /// Whether the scene has a place in which to show that slot.
    virtual bool CheckLoadFacilityUI(const FacilitySlot&) const { return false; }
    virtual bool IsViewCleaned(IN_VIEW, int32_t /*slotIndex*/) const { return false; }
    /// Whether that area has a lock sign.
    virtual bool IsMatchUnlockRequirements(IN_VIEW, int32_t /*slotIndex*/) const { return false; }
    /// The staff's bonus to the arrival of customers.
    virtual float IncomeCustomer() const { return 0; }
    // What the first service can be taught on.
    virtual bool IsFirstTableWaitingFor(SERVES_TYPE) const { return false; }
    virtual bool IsPizzaWaiting() const { return false; }
    virtual bool IsDishWaiting() const { return false; }
};

/// The only way from the rules to the restaurant scene: `SceneLink::Tell().MenuChanged.Emit()`.
namespace SceneLink {

SceneSignals& Tell();
const SceneQueries& Ask();

/// Whether a restaurant is running.
bool Exists();
/// The conductor hands in its answers when it is created. They count until they are destroyed.
void Attach(Ref<SceneQueries> scene);

/// How many restaurants have opened in this run. The conductor counts itself when it starts.
int32_t Openings();
void CountOpening();

} // namespace SceneLink

/// What a screen remembers while one restaurant is open: a static that reads as T's default again in the next one.
template <class T>
class UntilNextRestaurant {
public:
    T& operator*()
    {
        Kept& kept = *slot;
        if (kept.opening != SceneLink::Openings())
            kept = {T{}, SceneLink::Openings()};
        return kept.value;
    }
    T* operator->() { return &**this; }

private:
    struct Kept {
        T value{};
        int32_t opening = 0;
    };

    RunStatic<Kept> slot;
};

} // namespace ct
