#pragma once

#include "data/enums/events.h"
#include "data/enums/restaurant.h"
#include "data/enums/screens.h"
#include "data/general_resource_data.h"
#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/routine.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ct {

class Node;
struct RarityColor;

/// The hub's everyday services. Each group below has a source file of its own in this folder.
class MainGameUtils {
public:
    // Starting, saving and leaving.
    void LoadLocalData();
    std::string GetUserID();
    void DetectLangToCountryCode();
    void Init();
    void CheckConvertDataToWorldMap();
    std::string GetCurrentLanguage() const;
    /// An unforced save is skipped shortly after another.
    void SaveGame(bool isForce);
    void UpdateFocusGame(bool focus);
    void ProcessQuitGame();
    void RestartGame();
    Routine ProcessBeforeLoadingScene();
    Routine ProcessLoadingSplashToGameplayDone();

    // Days, energy and absence.
    void CalculateChangeDay();
    void InitRemainNewDay();
    void ResetGiftCatServedTableReward();
    void CalculateGiftCatTableServedReward();
    void RefillEnergy();
    /// When the current period of the energy refill began.
    int32_t PrefsTimeCounterEnergy() const;
    void SetPrefsTimeCounterEnergy(int64_t timestamp);
    void CalculateOfflineTime(bool focus);
    /// The first time after `saved` that the wall clock shows that many seconds past midnight.
    DateTime GetLocalDateTimeToNextTarget(const DateTime& saved, int64_t localAdditionalSecondsToNextTarget) const;
    DateTime GetLocalDateTimeToNextTarget(int64_t savedTimestamp, int64_t localAdditionalSecondsToNextTarget) const;
    bool IsResetNewDay(const DateTime& saved, int64_t localResetNewDay) const;
    bool IsResetNewDay(int64_t savedTimestamp, int64_t localResetNewDay) const;
    int32_t GetTotalDaysPlayGame() const;
    int32_t GetTotalSecondsPlayGame() const;
    void ResetTimerAndRefreshCounters();
    std::string GenerateCurrentTime() const;
    int32_t DiamondSpeedUpTime(int32_t timeSeconds) const;

    // Texts and numbers.
    template <class... Values>
    std::string GetStringWithParam(std::string_view key, const Values&... values) const
    {
        return Format(TextOf(key), values...);
    }
    std::string GetFormatClockFromSeconds(int64_t intervalToExpire, TimeFormat timeFormat = TimeFormat::Default) const;
    std::string FormatTimePart(int64_t value, std::string_view unit, bool padZero) const;
    std::string CombineTimeParts(int32_t maxElement, std::span<const std::string> parts) const;
    std::string StringFormatManual(float input, int32_t numberDecimal) const;
    /// 123456 gives "123.5K".
    std::string StringShortenNumber(double input) const;
    std::string ConvertToRoman(int32_t number) const;
    /// "1.12.3" gives 1012003, and anything but three numbers 0.
    int32_t ConvertStringVersionToInt(std::string_view versionString) const;
    bool CheckBadWord(std::string_view txtSource) const;
    void ProcessWhenLanguageChange();

    // Pictures. One that is not found is the empty sprite.
    Sprite GetSpriteFromGeneralResourceData(const GeneralResourceData& generalData, bool isLargeImage = false) const;
    Sprite GetSpriteFromGeneralResourceData(
        RESOURCE_GROUP resourceGroup, std::string_view resourceName, bool isLargeImage = false) const;
    Sprite GetSpriteFromGeneralResourceData(
        std::string_view resourceGroup, std::string_view resourceName, bool isLargeImage = false) const;
    Sprite GetSpriteFromAddInRuntime(const GeneralResourceData& generalData) const;
    Sprite GetSpriteAddInRuntimeFromSpriteName(std::string_view spriteName) const;
    Sprite GetSpriteFromConsumables(std::string_view resourceName, bool isLargeImage = false) const;
    Sprite GetSpriteFromStorageItemName(std::string_view itemName) const;
    Sprite GetSpriteFromFacilityResouceName(std::string_view resourceName) const;
    Sprite GetSpriteFromFacility(std::string_view resourceType, std::string_view resourceName) const;
    Sprite GetSpriteFromStaffName(std::string_view staffName) const;
    Sprite GetSpriteFromSkinStaffName(std::string_view skinName) const;
    Sprite GetSpriteFromFoodName(std::string_view foodName) const;
    Sprite GetSpriteFromCustomerName(std::string_view customerName) const;
    Sprite GetSpriteFromAvatarName(std::string_view name) const;
    Sprite GetSpriteFromFrameName(std::string_view name) const;
    Sprite GetSpriteFromWorldMapName(std::string_view name) const;
    Sprite GetSpriteFromGeneralName(std::string_view name) const;
    Sprite GetSpriteFromOfferName(std::string_view offerName) const;
    Sprite GetSpriteFromRarity(std::string_view rarity) const;
    /// All hall tables of one model share a picture: HallTable1_05#10201 gives HallTable_05.
    std::string CheckConvertHallTableResourceName(std::string_view resourceName) const;

    // Names, colours and small rules of resources.
    std::string GetResourceNameFromGeneralResourceData(const GeneralResourceData& resource) const;
    std::string GetResourceDescriptionFromGeneralResourceData(const GeneralResourceData& resource) const;
    Color GetColor(ColorSupport colorSupport) const;
    std::string MergeColor(ColorSupport colorSupport, std::string_view content) const;
    const RarityColor& GetRarityColor(RarityType rarityType) const;
    const RarityColor& GetRarityColor(std::string_view rarityTypeString) const;
    bool ResourceReachRequireQuantity(const GeneralResourceData& resource) const;
    /// To and from a JSON array of resource codes. Any other text gives the empty list.
    std::vector<GeneralResourceData> ConvertResourceStringToResourceList(std::string_view resourceString) const;
    std::string ConvertResourceListToResourceString(const std::vector<GeneralResourceData>& resourceList) const;
    bool IsFullSetEarned(EventNameType eventNameType) const;
    bool IsFullSetEarned(std::string_view setName) const;
    bool CheckHasNotifyDevelopDishes() const;
    bool CheckHasNotifyDevelopPizza() const;
    /// The slot RESOURCE_RECEIVER gets the vector.
    void ShowResourceReceiver(std::vector<GeneralResourceData> resourceList);
    bool InViewCamera(const Node& trans) const;
    /// Whether a corner of the item lies in the viewport.
    bool IsVisibleInViewport(const Node* viewport, const Node* item) const;

    /// Each notice shows until the player has looked once in this run.
    bool NotifyDevelopDishesInNewSession = true;
    bool NotifyDevelopPizzaInNewSession = true;

private:
    static std::string TextOf(std::string_view key);
};

} // namespace ct
