#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ct {

struct SkinStaffPropertiesLibData;
struct SkinsStaffOwner;

/// The staff's outfits: bought, pieced together from fragments or won. A hired member puts a new one on at once.
class GameDataSkinStaff {
public:
    std::string GetDefaultSkinFromStaffName(std::string_view staffName) const;
    /// A wardrobe that holds only the default outfit. It is not stored.
    SkinsStaffOwner CreateSkinsStaffOwner(std::string_view staffName) const;
    /// Stores a new wardrobe for a member who has none.
    SkinsStaffOwner& SkinStaffOwnerByName(std::string_view staffName);
    bool SkinOwners(std::string_view skinName) const;
    /// Empty for a member who has no wardrobe yet.
    std::string SkinUsing(std::string_view staffName) const;
    int32_t SkinFragment(std::string_view fragmentName) const;
    /// False unless the member owns it.
    bool ActiveSkinUsing(std::string_view staffName, std::string_view skinName);

    /// A player who is short of the price, or of fragments, is shown how many are missing.
    bool UnlockedSkinStaff(std::string_view skinName, bool force = false);
    bool UnlockedSkinByFragment(std::string_view skinName, bool showWarning = true);
    bool UnlockedSkinStaffFromMilestoneEvent(std::string_view skinName);
    /// Rewards. An outfit is one however many are given; enough fragments become one by themselves.
    void CollectSkinStaff(std::string_view skinName, int64_t value);
    void CollectSkinFragment(std::string_view fragmentName, int64_t value);

    /// Whether its event can still hand it out.
    bool HasCollectInEvent(std::string_view skinName) const;
    std::string GetEventIDContainSkinResource(std::string_view resourceName) const;
    std::vector<const SkinStaffPropertiesLibData*> SkinStaffPropertiesLibDatas(std::string_view skinName) const;
    std::string GetStringStaffProperties(const SkinStaffPropertiesLibData& row) const;
};

} // namespace ct
