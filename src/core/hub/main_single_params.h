#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// clang-format off
// The keys of the tuning figures, each read by the method of that name.
#define CT_TUNING_INTS(KEY) \
    KEY(MaxEnergy) \
    KEY(RefillEnergySeconds) \
    KEY(TutorialCash) \
    KEY(TreeFlavorQuantityOfCollected) \
    KEY(TreeFlavorRefreshSeconds) \
    KEY(StorageDiamondSpeedUpSeconds) \
    KEY(VisitorQuestGeneratePercent) \
    KEY(VisitorWaitingReturnQuest) \
    KEY(StaffOrderTakeSeconds) \
    KEY(StaffCashierTakeSeconds) \
    KEY(StaffCleanTakeSeconds) \
    KEY(StaffWashDishesTakeSeconds) \
    KEY(GiftCatPickedUpRewardPercent) \
    KEY(GiftCatChatRandomMinSeconds) \
    KEY(GiftCatChatRandomMaxSeconds) \
    KEY(CustomerDiningTakeSeconds) \
    KEY(RedeemItemPizzaPercent) \
    KEY(StorageFourLeafCloverPercent) \
    KEY(PlayAnimRelaxPercent) \
    KEY(DevelopNewMenuPercent) \
    KEY(DevelopNewMenuAdjustmentPercent) \
    KEY(DevelopNewMenuMaxPerDay) \
    KEY(DevelopNewMenuGuaranty) \
    KEY(CashierLazyWhenCheckingOut) \
    KEY(NPCSpawnTime) \
    KEY(MergeStoragePrice) \
    KEY(NextEventBeginnerDelaySeconds) \
    KEY(CustomerStoriesTriggerDelaySeconds) \
    KEY(TimeSpeedUpPerDiamond) \
    KEY(TimeSpeedUpPerDiamondInEvent) \
    KEY(ShopCurrencyWatchAdsRewardDiamond) \
    KEY(DiamondsPerBooster) \
    KEY(DirtyDishBaseLimit) \
    KEY(DirtyDishDefault) \
    KEY(DishWashingPerSeconds) \
    KEY(DishWashingIncreaseBase) \
    KEY(CustomerGenNewConversationPercent) \
    KEY(AutoDeActiveHintHandAtTierLevel) \
    KEY(EventLDBFakeFirsttimeTriggerSeconds) \
    KEY(EventLDBFakeDeltaSeconds) \
    KEY(EventLDBBeginnerFirsttimeTriggerSeconds) \
    KEY(EventLDBBeginnerDeltaSeconds) \
    KEY(MilestoneResetDiamonds)

#define CT_TUNING_TEXTS(KEY) \
    KEY(SupportEmail) \
    KEY(SupportTitle)

#define CT_TUNING_TIER_INTS(KEY) \
    KEY(VisitorWatchAdsCommingSeconds) \
    KEY(VisitorWatchAdsComebackSeconds) \
    KEY(VisitorTransitionDelaySeconds) \
    KEY(LimitVisitorWatchAds) \
    KEY(CatSupplyWatchAdsCountdownSeconds)

#define CT_TUNING_INT(key) int32_t key() const { return Int(#key); }
#define CT_TUNING_TEXT(key) std::string key() const { return Text(#key); }
// clang-format on

namespace ct {

/// The tuning figures, read from the live ConfigSingleParams at every call. A method's name is its key.
/// A missing key is logged and gives 0, so test a figure before dividing by it.
class MainSingleParams {
public:
    CT_TUNING_INTS(CT_TUNING_INT)
    CT_TUNING_TEXTS(CT_TUNING_TEXT)

    /// All that are read.
    static std::vector<std::string_view> Keys();

private:
    static int32_t Int(std::string_view key);
    static std::string Text(std::string_view key);
};

/// The same for ConfigSingleParamsTier.
class MainSingleParamsTier {
public:
    CT_TUNING_TIER_INTS(CT_TUNING_INT)

    static std::vector<std::string_view> Keys();

private:
    static int32_t Int(std::string_view key);
};

} // namespace ct

#undef CT_TUNING_INT
#undef CT_TUNING_TEXT
