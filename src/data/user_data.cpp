/*
 * Keeps one UserData for each run, which shares ownership of the root record. The static accessors
 * go through Root() and answer references into that record, so callers change progress in place.
 * Loading runs through the virtual methods: Parse builds a separate root from text, and then
 * SetInstance adopts it or SetValues takes over its contents.
 */
#include "data/user_data.h"

#include "data/user_data_main.h"
#include "engine/base/run_static.h"
#include "engine/json/convert.h"

namespace ct {

using RootPointer = std::shared_ptr<UserDataMain>;

static RunStatic<UserData> instance;

// The root exists from the start, so the accessors have something to refer to before any load.
UserData::UserData()
    : root(std::make_shared<UserDataMain>())
{
}

UserData& UserData::Instance()
{
    return *instance;
}

UserDataMain& UserData::Root()
{
    return *instance->root;
}

void UserData::Reset()
{
    // Works on the present root and leaves the pointer alone, so whoever shares the root sees the
    // reset too.
    Root().Reset();
}

// clang-format off
std::string& UserData::UserName() { return Root().UserName; }
std::string& UserData::UserID() { return Root().UserID; }
std::string& UserData::GoogleID() { return Root().GoogleID; }
std::string& UserData::AppleID() { return Root().AppleID; }
Language& UserData::Language() { return Root().Language; }
SingleParams& UserData::SingleParams() { return Root().SingleParams; }
WrenkoParams& UserData::WrenkoParams() { return Root().WrenkoParams; }
TimeData& UserData::TimeData() { return Root().TimeData; }
UserProfile& UserData::UserProfile() { return Root().UserProfile; }
UserEmail& UserData::UserEmail() { return Root().UserEmail; }
UserResource& UserData::UserResource() { return Root().UserResource; }
PurchaseUserData& UserData::PurchaseUserData() { return Root().PurchaseUserData; }
QuestUserData& UserData::QuestUserData() { return Root().QuestUserData; }
ShopData& UserData::ShopData() { return Root().ShopData; }
GiftCatData& UserData::GiftCatData() { return Root().GiftCatData; }
EventBeginnerData& UserData::EventBeginnerData() { return Root().EventBeginnerData; }
EventGeneralData& UserData::EventGeneralData() { return Root().EventGeneralData; }
EventBeginnerUserDataV2& UserData::EventBeginnerUserDataV2() { return Root().EventBeginnerUserDataV2; }
BoostCampaign& UserData::BoostCampaign() { return Root().BoostCampaign; }
OffersUserData& UserData::OffersUserData() { return Root().OffersUserData; }
VisitorQuestData& UserData::VisitorQuestData() { return Root().VisitorQuestData; }
RecordList<CustomerConversationData>& UserData::CustomerConversationDatas() { return Root().CustomerConversationDatas; }
EventLDBDataMain& UserData::EventLDBDataMain() { return Root().EventLDBDataMain; }
EventLDBBeginnerDataMain& UserData::EventLDBBeginnerDataMain() { return Root().EventLDBBeginnerDataMain; }
WorldMapDataMain& UserData::WorldMapDataMain() { return Root().WorldMapDataMain; }
// clang-format on

BaseData UserData::GetBaseData() const
{
    // Passes on the shared pointer, not a copy of the records.
    return {"UserDataMain", root};
}

void UserData::SetInstance(const std::any& object)
{
    // The cast throws unless the object holds exactly a RootPointer. The empty object that Parse
    // answers on failure must therefore be caught before this call. References into the former
    // root do not follow to the new one.
    root = std::any_cast<RootPointer>(object);
}

void UserData::SetValues(const std::any& object)
{
    // The root stays the same object here, unlike in SetInstance, so references to its direct
    // members remain valid.
    root->SetValues(*std::any_cast<RootPointer>(object));
}

std::string UserData::ToText() const
{
    return ToJsonText(*root);
}

std::any UserData::Parse(std::string_view text) const
{
    const std::optional<RootPointer> parsed = FromJsonText<RootPointer>(text);
    return parsed ? std::any(*parsed) : std::any();
}

} // namespace ct
