/*
 * Tests the saved user document as text: writing it, reading it back, resetting it and copying it.
 * The tests work on the one live document behind UserData, either setting its members directly or
 * replacing it through Reread, and compare exact JSON text. Filler gives them a document in which
 * the records, lists and maps it reaches hold something. The last two tests need no engine and
 * check a single record and the masked number type.
 */
#include "data/user_data.h"
#include "data/user_data_main.h"
#include "engine/json/convert.h"
#include "support/engine_test.h"

namespace ct {
namespace {

/// Gives every member of a record, and of all below it, a value that no other has.
struct Filler {
    // Two entries per container let a test see both that none stays empty and that order is kept.
    int entries = 2;
    int next = 0;

    void operator()(std::string& text) { text = "text " + std::to_string(++next); }
    void operator()(Masked<int32_t>& number) { number = -++next; }
    // Values close to INT64_MAX need more digits than a double holds, so a number that passed
    // through floating point on its way would come back changed.
    void operator()(Masked<int64_t>& number) { number = INT64_MAX - ++next; }
    // A flag has just two values, so it is turned away from its default instead of being numbered.
    void operator()(Masked<bool>& flag) { flag = !flag; }
    // Steps of a millisecond make the fractions of a second matter in the round trip.
    void operator()(DateTime& time) { time = DateTime::Now().AddSeconds(++next * 0.001); }
    void operator()(NamedEnum auto& member) { member = std::decay_t<decltype(member)>{2}; }
    void operator()(HasFields auto& record)
    {
        ForEachField(record, [this](std::string_view, auto& field) { (*this)(field); });
    }
    // The record is made before it is filled, since the pointer may be null at first.
    template <class T>
    void operator()(std::shared_ptr<T>& record)
    {
        (*this)(*(record = std::make_shared<T>()));
    }
    template <class T>
    void operator()(std::vector<T>& list)
    {
        for (int count = 0; count < entries; ++count)
            (*this)(list.emplace_back());
    }
    // Keys go in as "key 2", then "key 1", so a map that sorted its keys on reading would write a
    // different text.
    template <class T>
    void operator()(OrderedMap<std::string, T>& map)
    {
        for (int count = entries; count > 0; --count)
            (*this)(map.GetOrAdd("key " + std::to_string(count)));
    }
};

struct SavedDocument : EngineTest {
    SavedDocument() { machine->simulatedClock->SetTimeZone("Asia/Bangkok"); }

    // Puts the parsed text in place of the live document and returns what that document writes.
    // Callers can therefore go on to inspect UserData after the call.
    static std::string Reread(const std::string& text)
    {
        UserData& holder = UserData::Instance();
        holder.SetInstance(holder.Parse(text));
        return holder.ToText();
    }
};

TEST_F(SavedDocument, MatchesTheHandWrittenSample)
{
    UserData::UserName() = R"(Zoë "Z" \o/)";
    UserData::TimeData().FirstCheckDateTime = DateTime::FromParts(2024, 3, 5, 14, 7, 9)->AddSeconds(0.25);
    UserResource& restaurant = UserData::UserResource();
    // 9,007,199,254,740,993 is 2^53 + 1, the first whole number that a double cannot hold. The
    // empty key must survive as well.
    restaurant.ResourceConsumable = {{"Energy", -1}, {"Cash", 9'007'199'254'740'993}, {"", 0}};
    FacilityOwnerSlot& tables
        = restaurant.FacilityOwnerSlotDict.Set("HallTable1", {.FacilityType = FACILITY_TYPE::HallTable1});
    tables.FacilitySlots.GetOrAdd("10101").SlotFacilityDict.Set("HallTable1_01", 2);
    restaurant.Storage.Inventory = {"", "FlavorOil01", ""};
    UserData::PurchaseUserData().PurchaseItemList.Add().FailedReason = "not saved";
    UserData::QuestUserData().ProgressionQuestEndless.CurrentQuestData.QuestState = GENERAL_QUEST_STATE::COMPLETED;
    UserData::WorldMapDataMain().ClaimedRewards.Set("NewYork_Stage1", true);

    // The sample is stored over several lines, while ToText is expected to give one, so the line
    // breaks go before the exact comparison.
    const std::string sample = ReplaceAll(Assets::ReadText("saves/sample.json").value(), "\n", "");
    EXPECT_EQ(UserData::Instance().ToText(), sample);
    EXPECT_EQ(Reread(sample), sample);
}

TEST_F(SavedDocument, EveryRecordSurvivesARoundTripAndResets)
{
    // Taken before filling, as the text that Reset must lead back to.
    const std::string fresh = UserData::Instance().ToText();
    Filler{}(UserData::Root());
    const std::string filled = UserData::Instance().ToText();
    // An empty list in the text would mean that Filler missed it and that the round trip proved
    // nothing about its entries.
    EXPECT_THAT(filled, testing::Not(testing::HasSubstr("[]")));
    EXPECT_EQ(Reread(filled), filled);

    UserData::Reset();
    EXPECT_EQ(UserData::Instance().ToText(), fresh);
}

TEST_F(SavedDocument, AnOlderOrOdderDocumentGainsDefaults)
{
    // Covers a field that no record has, nulls in place of a record, a list entry, a number, a
    // text and a map value, and a number in quotes. VisitorAdsLevel is absent and so keeps its
    // default of 1, whereas the null LevelID reads as 0.
    Reread(R"({"Gone":[1],"Language":null,"CustomerConversationDatas":[null],
        "UserResource":{"LevelID":null,"RestaurantName":null,"OrderNumber":"41","MenuOwners":{"Pizza_01":null}}})");
    EXPECT_EQ(UserData::Language().LangCurrent, "EN");
    EXPECT_EQ(UserData::CustomerConversationDatas().at(0)->CustomerName, "");
    const UserResource& restaurant = UserData::UserResource();
    EXPECT_EQ(restaurant.LevelID, 0);
    EXPECT_EQ(restaurant.RestaurantName, "");
    EXPECT_EQ(restaurant.OrderNumber, 41);
    EXPECT_EQ(restaurant.VisitorAdsLevel, 1);
    EXPECT_EQ(restaurant.MenuOwners.At("Pizza_01").Star, 0);
}

TEST_F(SavedDocument, AQuestStateReadsFromItsNumberOrItsName)
{
    for (const char* state : {"3", R"("COMPLETED")", R"("completed")"}) {
        // Doubled braces are fmt's way to write single ones, and the lone pair takes the state.
        Reread(fmt::format(
            R"({{"QuestUserData":{{"DailyQuest":{{"Bill":{{"QuestID":"Bill","QuestState":{}}}}}}}}})", state));
        EXPECT_EQ(UserData::QuestUserData().DailyQuest.At("Bill").QuestState, GENERAL_QUEST_STATE::COMPLETED) << state;
    }
}

TEST_F(SavedDocument, DamagedTextIsRefusedOrSavesAgain)
{
    const std::string sample = Assets::ReadText("saves/sample.json").value();
    // The last piece is built with a length of 1, because a plain literal would end at its zero
    // byte and be empty.
    const std::string_view junk[] = {"\xFF", "null", "[", "}", "\"", "9e99", "99999999999999999999", "-", {"\0", 1}};
    int accepted = 0;
    for (int round = 0; round < 300; ++round) {
        std::string text = sample;
        platform::Random& dice = machine->random;
        // Removes a few characters at a random place and puts a junk piece there. When the drawn
        // length is 0, the piece is purely inserted.
        text.replace(dice.Range(0, int(text.size())), dice.Range(0, 4), junk[dice.Range(0, int(std::size(junk)))]);
        if (UserData::Instance().Parse(text).has_value()) {
            // Damaged text that still parses may be written differently the first time, but
            // writing must then settle: reading the saved text has to give the same text again.
            const std::string saved = Reread(text);
            EXPECT_EQ(Reread(saved), saved);
            ++accepted;
        }
    }
    // Both outcomes must occur in the 300 rounds, or one half of the test would have checked
    // nothing.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, 300);
}

TEST_F(SavedDocument, OnlyADeepCopySharesNothing)
{
    Filler{}(UserData::Root());
    const std::string before = UserData::Instance().ToText();
    const UserDataMain deep = UserData::Root().DeepCopy();
    // SetValues makes a new map whose entries are still shared with the source. The changed Star
    // therefore shows through the shallow copy, and clearing the source map does not empty it. The
    // deep copy must still write the text from before the changes.
    WorldMapDataMain shallow;
    shallow.SetValues(UserData::WorldMapDataMain());

    UserData::WorldMapDataMain().WorldMapDataDetailDict.At("key 1").UserResource.MenuOwners.At("key 2").Star = 5;
    UserData::GiftCatData().ChatDataList[0]->RewardCode = "changed";
    UserData::WorldMapDataMain().WorldMapDataDetailDict.Clear();
    EXPECT_EQ(shallow.WorldMapDataDetailDict.At("key 1").UserResource.MenuOwners.At("key 2").Star, 5);
    EXPECT_EQ(ToJsonText(deep), before);
}

TEST(Record, ResetKeepsAFacilityType)
{
    // The index starts at something other than 10101, so the check shows that Reset really wrote
    // it.
    FacilitySlot slot{.FacilityType = FACILITY_TYPE::HallDoor, .SlotIndex = 3};
    slot.Reset();
    EXPECT_EQ(slot.FacilityType, FACILITY_TYPE::HallDoor);
    EXPECT_EQ(slot.SlotIndex, 10101);
}

TEST(Masked, HidesItsValueAndSaturates)
{
    Masked<int64_t> cash = 500;
    // The bits in memory must differ from the plain number, though reading through the type gives
    // 500.
    EXPECT_NE(std::bit_cast<int64_t>(cash), 500);
    EXPECT_EQ(cash++, 500);
    EXPECT_EQ(fmt::format("{:04}", cash), "0501");
    // 501 + INT64_MAX would overflow, so the sum stops at the maximum. Below, -5 - 2147483647 is
    // -2147483652, which is under INT32_MIN and stops there.
    EXPECT_EQ(cash += INT64_MAX, INT64_MAX);
    EXPECT_EQ(Masked<int32_t>(-5) -= INT32_MAX, INT32_MIN);
}

} // namespace
} // namespace ct
