/*
 * Declares the limited offers and the tables that hang on them. OfferName is the thread between
 * them: it leads to an offer's description, contents and conditions, and to its entry among those
 * on sale. Contents come from a resource named in the reward row, or through SetName from a list
 * that several offers can share. A row in OffersInfoConfig only describes an offer; being on sale
 * takes a row in OffersSellingConfig too.
 */
#pragma once

#include "config/table/config_table.h"

namespace ct {

/// The limited offers.
struct OffersInfoConfigLibData {
    std::string OfferName;
    std::string StoreDisplay;
    std::string LocalizedTitle;
    std::string IconName;
    std::string OfferGroup;
    // The two platforms have separate package IDs, while OfferName is common to both.
    std::string AndroidPackageID;
    std::string iOSPackageID;
    // A float holds a price such as 4.99 only approximately, so avoid exact comparisons.
    float DefaultPrice = 0;
    float IncreasePercentValue = 0;
    // Zero is not negative, so it does not lift the time limit.
    int32_t LiveTimeInHours = 0; // negative: never expires
    int32_t PopupWeight = 0;
    std::string ShopPackGroup;
    FIELDS(OfferName, StoreDisplay, LocalizedTitle, IconName, OfferGroup, AndroidPackageID, iOSPackageID, DefaultPrice,
        IncreasePercentValue, LiveTimeInHours, PopupWeight, ShopPackGroup)
};

struct OffersInfoConfig final : ConfigTable<OffersInfoConfig, OffersInfoConfigLibData> {
    Index<&Row::OfferName> Index_OfferName{this};
    Group<&Row::OfferGroup> Group_OfferGroup{this};
};

/// What an offer holds: a resource, a set, or both.
struct OffersRewardConfigLibData {
    int32_t DummyKey = 0;
    std::string OfferName;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    // Refers to the rows of OffersRewardSetConfig with this name; when the resource fields are
    // filled as well, the offer holds both.
    std::string SetName;
    FIELDS(DummyKey, OfferName, ResourceGroup, ResourceName, ResourceValue, SetName)
};

struct OffersRewardConfig final : ConfigTable<OffersRewardConfig, OffersRewardConfigLibData> {
    Index<&Row::DummyKey> Index_DummyKey{this};
    // An offer's contents may span several rows, hence a group by offer beside the key of the row.
    Group<&Row::OfferName> Group_OfferName{this};
};

/// Lists of resources that offers share.
struct OffersRewardSetConfigLibData {
    int32_t DummyKey = 0;
    // Offers point here by name, so editing a set changes the contents of the offers that use it.
    std::string SetName;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(DummyKey, SetName, ResourceGroup, ResourceName, ResourceValue)
};

struct OffersRewardSetConfig final : ConfigTable<OffersRewardSetConfig, OffersRewardSetConfigLibData> {
    Index<&Row::DummyKey> Index_DummyKey{this};
    Group<&Row::SetName> Group_SetName{this};
};

/// The city in which each decoration offer is sold.
struct OffersDecorationConfigLibData {
    int32_t DummyIndex = 0;
    std::string EventName;
    std::string MapName;
    std::string OfferName;
    FIELDS(DummyIndex, EventName, MapName, OfferName)
};

struct OffersDecorationConfig final : ConfigTable<OffersDecorationConfig, OffersDecorationConfigLibData> {
    Index<&Row::DummyIndex> Index_DummyIndex{this};
    // Answers which offers a city sells; there is no lookup here from an offer back to its city.
    Group<&Row::MapName> Group_MapName{this};
};

/// Offers by event. Nothing reads it.
struct OffersEventConfigLibData {
    int32_t DummyIndex = 0;
    std::string EventName;
    std::string OfferName;
    FIELDS(DummyIndex, EventName, OfferName)
};

struct OffersEventConfig final : ConfigTable<OffersEventConfig, OffersEventConfigLibData> {
    Index<&Row::DummyIndex> Index_DummyIndex{this};
    Group<&Row::EventName> Group_EventName{this};
};

/// The offers that are on sale.
struct OffersSellingConfigLibData {
    // The name is the whole row: its presence is what puts the offer on sale.
    std::string OfferName;
    FIELDS(OfferName)
};

struct OffersSellingConfig final : ConfigTable<OffersSellingConfig, OffersSellingConfigLibData> {
    Index<&Row::OfferName> Index_OfferName{this};
};

/// What must hold before an offer is shown.
struct OffersTriggerConditionConfigLibData {
    int32_t DummyKey = 0;
    std::string OfferName;
    std::string ConditionName;
    // Held as text whatever the condition, so how to read it depends on ConditionName.
    std::string ConditionValue;
    FIELDS(DummyKey, OfferName, ConditionName, ConditionValue)
};

struct OffersTriggerConditionConfig final
    : ConfigTable<OffersTriggerConditionConfig, OffersTriggerConditionConfigLibData> {
    Index<&Row::DummyKey> Index_DummyKey{this};
    // An offer with two conditions has two rows, which this group brings together.
    Group<&Row::OfferName> Group_OfferName{this};
};

} // namespace ct
