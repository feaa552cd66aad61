/*
 * Joins the record families of the included headers into one tree. UserData owns the root through
 * a shared pointer and hands out its members by reference, while FIELDS lists them for the shared
 * Record code.
 */
#pragma once

#include "data/beginner_event_records.h"
#include "data/boost_records.h"
#include "data/guest_records.h"
#include "data/leaderboard_records.h"
#include "data/parameter_records.h"
#include "data/profile_records.h"
#include "data/quest_records.h"
#include "data/restaurant_records.h"
#include "data/shop_records.h"
#include "data/world_map_records.h"

namespace ct {

/// The root of all progress, and of the saved document. Timestamps below it are Unix seconds of the game's clock.
struct UserDataMain : Record<UserDataMain> {
    std::string UserName;
    std::string UserID;
    std::string GoogleID;
    std::string AppleID;
    // From here on the members bear the names of their types, so each type needs its namespace in
    // front.
    ct::Language Language;
    ct::SingleParams SingleParams;
    ct::WrenkoParams WrenkoParams;
    ct::TimeData TimeData;
    ct::UserProfile UserProfile;
    ct::UserEmail UserEmail;
    // The main restaurant. Those of the cities are separate records of the same type inside
    // WorldMapDataMain.
    ct::UserResource UserResource;
    ct::PurchaseUserData PurchaseUserData;
    ct::QuestUserData QuestUserData;
    ct::ShopData ShopData;
    ct::GiftCatData GiftCatData;
    ct::EventBeginnerData EventBeginnerData;
    ct::EventGeneralData EventGeneralData;
    ct::EventBeginnerUserDataV2 EventBeginnerUserDataV2;
    ct::BoostCampaign BoostCampaign;
    ct::OffersUserData OffersUserData;
    ct::VisitorQuestData VisitorQuestData;
    RecordList<CustomerConversationData> CustomerConversationDatas;
    ct::EventLDBDataMain EventLDBDataMain;
    ct::EventLDBBeginnerDataMain EventLDBBeginnerDataMain;
    ct::WorldMapDataMain WorldMapDataMain;
    // A new member must be listed here as well to be saved; one left out, like FailedReason in
    // PurchaseItemData, lives only in memory.
    FIELDS(UserName, UserID, GoogleID, AppleID, Language, SingleParams, WrenkoParams, TimeData, UserProfile, UserEmail,
        UserResource, PurchaseUserData, QuestUserData, ShopData, GiftCatData, EventBeginnerData, EventGeneralData,
        EventBeginnerUserDataV2, BoostCampaign, OffersUserData, VisitorQuestData, CustomerConversationDatas,
        EventLDBDataMain, EventLDBBeginnerDataMain, WorldMapDataMain)
};

} // namespace ct
