#pragma once

#include <span>
#include <string>

#include "data/general_resource_data.h"

#include <vector>

namespace ct {

struct CustomerCollection;
struct CustomerConfigsLibData;
struct VisitorQuestData;
struct VisitorQuestGroupConfigLibData;
struct VisitorQuestRequireConfigLibData;
struct VisitorQuestRewardConfigLibData;
struct VisitorWatchAdsConfigLibData;

/// Who comes to eat, whom the player has met, and what visitors ask and give. Null means that there is none.
class GameDataCustomer {
public:
    const ct::CustomerConfigsLibData* CustomerConfigsLibData(std::string_view customerName) const;
    void CollectCustomer(std::string_view customerName) const;
    CustomerCollection* CustomerCollectionByName(std::string_view customerName) const;

    /// Someone of this city, or at an event someone already met; if there is anyone else, nobody who is `taken`.
    const ct::CustomerConfigsLibData* GenerateCustomerConfig(std::span<const std::string> taken = {}) const;
    const ct::CustomerConfigsLibData* RandomCustomer(std::span<const std::string> taken = {}) const;
    bool CheckCustomerActiveInMapCurrent(std::string_view customerName) const;

    /// The saved chain of requests, begun anew if none is running. Null until a customer has been met.
    VisitorQuestData* GetCustomerVisitorQuestData() const;
    VisitorQuestData* GetCustomerVisitorQuestDataTutorial() const;
    std::string RandomVisitorQuest() const;
    bool IsChainQuestGroup(std::string_view chainQuestID) const;
    int32_t GetChainQuestTotal(std::string_view chainQuestID) const;
    const VisitorQuestGroupConfigLibData* GetVisitorQuestGroup(std::string_view chainQuestID, int32_t step) const;
    std::vector<const VisitorQuestRequireConfigLibData*> GetVisitorQuestRequire(std::string_view requireID) const;
    std::vector<const VisitorQuestRewardConfigLibData*> GetVisitorQuestReward(std::string_view rewardID) const;

    const VisitorWatchAdsConfigLibData* VisitorWatchAdsWithLevel(int32_t level) const;
    std::vector<GeneralResourceData> VisitorWatchAdsRewardListWithLevel(int32_t level) const;
    int32_t VisitorWatchAdsDataCount() const;
};

} // namespace ct
