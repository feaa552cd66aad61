/*
 * Lays out what the shop sells, what it costs and what it grants. Offers and their contents sit in
 * separate tables, because one offer can grant several resources: read the offer by its index,
 * take its group name or number, and ask the matching rewards table's Group for the rows. Prices
 * of the shelf are kept in the same way, by price group. The Dummy and DummyKey columns that index
 * several of these tables serve to tell rows apart, chiefly when tables are merged.
 */
#pragma once

#include "config/table/config_table.h"

namespace ct {

/// The ladder of rewards for VIP points.
struct ShopCumulativeConfigLibData {
    int32_t Level = 0;
    std::string LocalizedTitle;
    int32_t PointRequired = 0; // beyond the levels before it
    // Matches the RewardGroup field of ShopCumulativeRewardsConfig. Nothing here makes it unique,
    // so several levels may share one group.
    int32_t RewardGroupID = 0;
    int32_t DailyReset = 0;
    FIELDS(Level, LocalizedTitle, PointRequired, RewardGroupID, DailyReset)
};

struct ShopCumulativeConfig final : ConfigTable<ShopCumulativeConfig, ShopCumulativeConfigLibData> {
    Index<&Row::Level> Index_Level{this};
};

/// What its levels grant.
struct ShopCumulativeRewardsConfigLibData {
    int32_t Dummy = 0;
    int32_t RewardGroup = 0;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(Dummy, RewardGroup, ResourceGroup, ResourceName, ResourceValue)
};

struct ShopCumulativeRewardsConfig final
    : ConfigTable<ShopCumulativeRewardsConfig, ShopCumulativeRewardsConfigLibData> {
    Index<&Row::Dummy> Index_Dummy{this};
    // The rows to grant for a level; a group number that no row carries gives an empty span.
    Group<&Row::RewardGroup> Group_RewardGroup{this};
};

/// The diamond packs.
struct ShopCurrencyConfigLibData {
    std::string PackName;
    std::string Description;
    std::string AndroidPackageID;
    std::string iOSPackageID;
    float DefaultPrice = 0;
    float DiscountPercent = 0;
    // This name and the bonus name below are both keys for Group_GroupName in
    // ShopCurrencyRewardsConfig, so each needs a look-up of its own.
    std::string MainRewardGroupName;
    std::string BonusRewardGroupName; // granted with the first purchase
    FIELDS(PackName, Description, AndroidPackageID, iOSPackageID, DefaultPrice, DiscountPercent, MainRewardGroupName,
        BonusRewardGroupName)
};

struct ShopCurrencyConfig final : ConfigTable<ShopCurrencyConfig, ShopCurrencyConfigLibData> {
    Index<&Row::PackName> Index_PackName{this};
};

/// What they hold.
struct ShopCurrencyRewardsConfigLibData {
    int32_t DummyKey = 0;
    std::string GroupName;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(DummyKey, GroupName, ResourceGroup, ResourceName, ResourceValue)
};

struct ShopCurrencyRewardsConfig final : ConfigTable<ShopCurrencyRewardsConfig, ShopCurrencyRewardsConfigLibData> {
    // Merging goes by this number and ignores GroupName. If row 5 belongs to one group and an
    // incoming row 5 to another, the new row takes the place of the old one, and the first group
    // loses an entry.
    Index<&Row::DummyKey> Index_DummyKey{this};
    Group<&Row::GroupName> Group_GroupName{this};
};

/// What the shelf is drawn from.
struct ShopItemConfigLibData {
    int32_t Index = 0;
    int32_t PoolID = 0;
    std::string SellResourceGroup;
    std::string SellResourceName;
    std::string SellResourceValue;
    int32_t Weight = 0;
    std::string LocalizedTitle;
    FIELDS(Index, PoolID, SellResourceGroup, SellResourceName, SellResourceValue, Weight, LocalizedTitle)
};

struct ShopItemConfig final : ConfigTable<ShopItemConfig, ShopItemConfigLibData> {
    // The first Index is the look-up template of ConfigTable, the last one the number field of the
    // row. They belong to different classes, so the names do not clash.
    Index<&Row::Index> Index_Index{this};
    // Gives the candidates of one pool in table order, each with its own Weight.
    Group<&Row::PoolID> Group_PoolID{this};
};

/// The price of each purchase from a slot of the shelf.
struct ShopItemPriceConfigLibData {
    int32_t Dummy = 0;
    int32_t PriceGroupID = 0;
    // Not part of any look-up: a reader takes the span of the price group and picks the row for
    // the purchase in hand from it.
    int32_t BuyTimes = 0;
    std::string PriceType;
    std::string PriceResourceGroup;
    std::string PriceResourceName;
    std::string PriceResourceValue;
    FIELDS(Dummy, PriceGroupID, BuyTimes, PriceType, PriceResourceGroup, PriceResourceName, PriceResourceValue)
};

struct ShopItemPriceConfig final : ConfigTable<ShopItemPriceConfig, ShopItemPriceConfigLibData> {
    Index<&Row::Dummy> Index_Dummy{this};
    // Holds one row for each step of the price, so the span is usually longer than one row and its
    // first row is not the answer for every purchase.
    Group<&Row::PriceGroupID> Group_PriceGroupID{this};
};

/// Weights of the price groups. Nothing reads it.
struct ShopItemPriceWeightConfigLibData {
    int32_t Dummy = 0;
    int32_t PriceGroupID = 0;
    int32_t Weight = 0;
    FIELDS(Dummy, PriceGroupID, Weight)
};

struct ShopItemPriceWeightConfig final : ConfigTable<ShopItemPriceWeightConfig, ShopItemPriceWeightConfigLibData> {
    // Tells rows apart by Dummy, so a PriceGroupID may occur in several rows with different
    // weights.
    Index<&Row::Dummy> Index_Dummy{this};
};

/// The shelf's prices in money.
struct ShopItemIAPConfigLibData {
    std::string PackName;
    std::string AndroidPackageID;
    std::string iOSPackageID;
    float DefaultPrice = 0;
    FIELDS(PackName, AndroidPackageID, iOSPackageID, DefaultPrice)
};

struct ShopItemIAPConfig final : ConfigTable<ShopItemIAPConfig, ShopItemIAPConfigLibData> {
    // Prices are found by PackName; the two package IDs are plain data and have no look-up.
    Index<&Row::PackName> Index_PackName{this};
};

/// Named figures of the shelf.
struct ShopItemSingleParamsConfigLibData {
    std::string Key;
    // Starts at 0, so a reader cannot tell a figure that was left out from a written 0.
    int32_t ValueInt = 0;
    std::vector<int32_t> ValueListInt;
    FIELDS(Key, ValueInt, ValueListInt)
};

struct ShopItemSingleParamsConfig final : ConfigTable<ShopItemSingleParamsConfig, ShopItemSingleParamsConfigLibData> {
    // The text must match exactly, including upper and lower case.
    Index<&Row::Key> Index_Key{this};
};

/// Packs of consumables. Nothing reads it.
struct GeneralConsumableShopConfigLibData {
    std::string PackName;
    std::string Description;
    std::string PackageGroup;
    std::string AndroidPackageID;
    std::string iOSPackageID;
    float DefaultPrice = 0;
    float SaveOffPercent = 0;
    FIELDS(PackName, Description, PackageGroup, AndroidPackageID, iOSPackageID, DefaultPrice, SaveOffPercent)
};

struct GeneralConsumableShopConfig final
    : ConfigTable<GeneralConsumableShopConfig, GeneralConsumableShopConfigLibData> {
    Index<&Row::PackName> Index_PackName{this};
    Group<&Row::PackageGroup> Group_PackageGroup{this};
};

/// What they hold. Nothing reads it.
struct GeneralConsumableRewardsConfigLibData {
    int32_t DummyKey = 0;
    // Joins the row to its pack directly, without a separate reward group name as in
    // ShopCurrencyConfig.
    std::string PackName;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(DummyKey, PackName, ResourceGroup, ResourceName, ResourceValue)
};

struct GeneralConsumableRewardsConfig final
    : ConfigTable<GeneralConsumableRewardsConfig, GeneralConsumableRewardsConfigLibData> {
    // Needed for merging: with it, an incoming row replaces the one with the same DummyKey instead
    // of being added behind it.
    Index<&Row::DummyKey> Index_DummyKey{this};
    Group<&Row::PackName> Group_PackName{this};
};

} // namespace ct
