#pragma once

#include "framework/user_data_holder.h"

#include <memory>

namespace ct {

template <class T>
class RecordList;
struct BoostCampaign;
struct CustomerConversationData;
struct EventBeginnerData;
struct EventBeginnerUserDataV2;
struct EventGeneralData;
struct EventLDBBeginnerDataMain;
struct EventLDBDataMain;
struct GiftCatData;
struct Language;
struct OffersUserData;
struct PurchaseUserData;
struct QuestUserData;
struct ShopData;
struct SingleParams;
struct TimeData;
struct UserDataMain;
struct UserEmail;
struct UserProfile;
struct UserResource;
struct VisitorQuestData;
struct WorldMapDataMain;
struct WrenkoParams;

/// The way to the player's progress; include the header of the records that you use beside it. Change them in place.
/// A load or a restore replaces them all, so ask again rather than keep a reference from frame to frame.
class UserData final : public IUserData {
public:
    UserData();
    static UserData& Instance();

    static UserDataMain& Root();
    static void Reset();

    static std::string& UserName();
    static std::string& UserID();
    static std::string& GoogleID();
    static std::string& AppleID();
    static ct::Language& Language();
    static ct::SingleParams& SingleParams();
    static ct::WrenkoParams& WrenkoParams();
    static ct::TimeData& TimeData();
    static ct::UserProfile& UserProfile();
    static ct::UserEmail& UserEmail();
    static ct::UserResource& UserResource();
    static ct::PurchaseUserData& PurchaseUserData();
    static ct::QuestUserData& QuestUserData();
    static ct::ShopData& ShopData();
    static ct::GiftCatData& GiftCatData();
    static ct::EventBeginnerData& EventBeginnerData();
    static ct::EventGeneralData& EventGeneralData();
    static ct::EventBeginnerUserDataV2& EventBeginnerUserDataV2();
    static ct::BoostCampaign& BoostCampaign();
    static ct::OffersUserData& OffersUserData();
    static ct::VisitorQuestData& VisitorQuestData();
    static RecordList<CustomerConversationData>& CustomerConversationDatas();
    static ct::EventLDBDataMain& EventLDBDataMain();
    static ct::EventLDBBeginnerDataMain& EventLDBBeginnerDataMain();
    static ct::WorldMapDataMain& WorldMapDataMain();

    // The objects that these pass around are a std::shared_ptr<UserDataMain>.
    BaseData GetBaseData() const override;
    void SetInstance(const std::any& object) override;
    void SetValues(const std::any& object) override;
    std::string ToText() const override;
    std::any Parse(std::string_view text) const override;

private:
    std::shared_ptr<UserDataMain> root;
};

} // namespace ct
