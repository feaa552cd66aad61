#pragma once

#include "common/widgets/time_counter.h"
#include "data/enums/shop.h"
#include "framework/views/base_view.h"

namespace ct {

class EventLDBInstance;
struct OffersInfoConfigLibData;

/// What sets one leaderboard family's pass apart from the other's.
struct EventPassTraits {
    Ref<EventLDBInstance> (*LiveEvent)();
    std::string (*LiveOfferName)();
    PurchaseFrom Source;
    /// The event's own screen, which reloads its milestones once the pass is bought.
    std::string_view MainUI;

    static const EventPassTraits& LDBBeginner();
    static const EventPassTraits& LDBFake();

    bool IsAlreadyPurchased() const;
    /// Sends the purchase analytics and buys the pass, which is granted before `onGranted` runs. Nothing happens
    /// when the event no longer takes passes, as the pass would not be granted.
    void Buy(const OffersInfoConfigLibData& offer, const std::function<void()>& onGranted) const;
};

/// Explains a leaderboard event's pass, whose layout tells what it gives, and sells it.
class EventLDBPassInfoView : public BaseView {
public:
    Ref<Label> TxtPrice;
    OptionalRef<ct::TimeCounter> EventPassTimeCounter;
    OptionalRef<Node> ObjBtnPurchase;
    FIELDS(TxtPrice, EventPassTimeCounter, ObjBtnPurchase)

    void LoadingUI();
    void LoadingPackage();
    void LoadingPrice();
    void OnClickBtnBuy();
    HANDLERS(OnClickBtnBuy)

protected:
    virtual const EventPassTraits& Traits() const = 0;

private:
    void OnCreated() override;

    std::string currentPackageName;
};

class EventLDBBeginnerPassInfoView final : public EventLDBPassInfoView {
    const EventPassTraits& Traits() const override { return EventPassTraits::LDBBeginner(); }
};

class EventLDBFakePassInfoView final : public EventLDBPassInfoView {
    const EventPassTraits& Traits() const override { return EventPassTraits::LDBFake(); }
};

} // namespace ct
