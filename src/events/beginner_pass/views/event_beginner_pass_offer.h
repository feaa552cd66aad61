#pragma once

#include <functional>
#include <string>

namespace ct {

class Label;
class TimeCounter;
struct OffersInfoConfigLibData;

/// The offer that sells the live beginner pass, and the main one when that is on sale.
struct EventBeginnerPassOffer {
    std::string currentPackageName;
    std::string mainPackageName;
    bool isSaleOff = false;

    static EventBeginnerPassOffer Load();
    const OffersInfoConfigLibData* Current() const;
    /// The offer's price on each label of `prices`, and the main offer's on `oldPrice`.
    void ShowPrices(std::initializer_list<Label*> prices, Label* oldPrice) const;
    void ShowSale(Label& badge) const;
    /// Counts down to the offer's end, unless it never ends.
    void CountDown(TimeCounter& counter, std::function<void()> onEnd) const;

    /// Buys the pass of the live pass, which is granted before `onGranted` runs. Nothing happens once that pass has
    /// ended, since the pass could no longer be granted.
    static void Buy(const OffersInfoConfigLibData& offer, const std::function<void()>& onGranted);
};

} // namespace ct
