#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ct {

/// The tuning figures, read from the live ConfigSingleParams at every call. A method's name is its key.
/// A missing key is logged and gives 0, so test a figure before dividing by it.
class MainSingleParams {
public:
    int32_t MaxEnergy() const { return Int(__func__); }
    int32_t RefillEnergySeconds() const { return Int(__func__); }
    int32_t TutorialCash() const { return Int(__func__); }
    int32_t TreeFlavorQuantityOfCollected() const { return Int(__func__); }
    int32_t TreeFlavorRefreshSeconds() const { return Int(__func__); }
    int32_t StorageDiamondSpeedUpSeconds() const { return Int(__func__); }
    int32_t VisitorQuestGeneratePercent() const { return Int(__func__); }
    int32_t VisitorWaitingReturnQuest() const { return Int(__func__); }
    int32_t StaffOrderTakeSeconds() const { return Int(__func__); }
    int32_t StaffCashierTakeSeconds() const { return Int(__func__); }
    int32_t StaffCleanTakeSeconds() const { return Int(__func__); }
    int32_t StaffWashDishesTakeSeconds() const { return Int(__func__); }
    int32_t GiftCatPickedUpRewardPercent() const { return Int(__func__); }
    int32_t GiftCatChatRandomMinSeconds() const { return Int(__func__); }
    int32_t GiftCatChatRandomMaxSeconds() const { return Int(__func__); }
    int32_t CustomerDiningTakeSeconds() const { return Int(__func__); }
    int32_t RedeemItemPizzaPercent() const { return Int(__func__); }
    int32_t StorageFourLeafCloverPercent() const { return Int(__func__); }
    int32_t PlayAnimRelaxPercent() const { return Int(__func__); }
    int32_t DevelopNewMenuPercent() const { return Int(__func__); }
    int32_t DevelopNewMenuAdjustmentPercent() const { return Int(__func__); }
    int32_t DevelopNewMenuMaxPerDay() const { return Int(__func__); }
    int32_t DevelopNewMenuGuaranty() const { return Int(__func__); }
    int32_t CashierLazyWhenCheckingOut() const { return Int(__func__); }
    int32_t NPCSpawnTime() const { return Int(__func__); }
    int32_t MergeStoragePrice() const { return Int(__func__); }
    int32_t NextEventBeginnerDelaySeconds() const { return Int(__func__); }
    int32_t CustomerStoriesTriggerDelaySeconds() const { return Int(__func__); }
    int32_t TimeSpeedUpPerDiamond() const { return Int(__func__); }
    int32_t TimeSpeedUpPerDiamondInEvent() const { return Int(__func__); }
    int32_t ShopCurrencyWatchAdsRewardDiamond() const { return Int(__func__); }
    int32_t DiamondsPerBooster() const { return Int(__func__); }
    int32_t DirtyDishBaseLimit() const { return Int(__func__); }
    int32_t DirtyDishDefault() const { return Int(__func__); }
    int32_t DishWashingPerSeconds() const { return Int(__func__); }
    int32_t DishWashingIncreaseBase() const { return Int(__func__); }
    int32_t CustomerGenNewConversationPercent() const { return Int(__func__); }
    int32_t AutoDeActiveHintHandAtTierLevel() const { return Int(__func__); }
    int32_t EventLDBFakeFirsttimeTriggerSeconds() const { return Int(__func__); }
    int32_t EventLDBFakeDeltaSeconds() const { return Int(__func__); }
    int32_t EventLDBBeginnerFirsttimeTriggerSeconds() const { return Int(__func__); }
    int32_t EventLDBBeginnerDeltaSeconds() const { return Int(__func__); }
    std::string SupportEmail() const { return Text(__func__); }
    std::string SupportTitle() const { return Text(__func__); }

private:
    static int32_t Int(std::string_view key);
    static std::string Text(std::string_view key);
};

/// The same for ConfigSingleParamsTier.
class MainSingleParamsTier {
public:
    int32_t VisitorWatchAdsCommingSeconds() const { return Int(__func__); }
    int32_t VisitorWatchAdsComebackSeconds() const { return Int(__func__); }
    int32_t VisitorTransitionDelaySeconds() const { return Int(__func__); }
    int32_t LimitVisitorWatchAds() const { return Int(__func__); }
    int32_t CatSupplyWatchAdsCountdownSeconds() const { return Int(__func__); }

private:
    static int32_t Int(std::string_view key);
};

} // namespace ct
