/*
 * Checks when user data is written to the preference store, and what becomes of stored text that
 * cannot be read back. The tests put text straight into the store, load it through LocalSaveGame,
 * and compare the store with UserData.
 */
#include "data/user_data.h"
#include "framework/local_save_game.h"
#include "support/engine_test.h"

namespace ct {
namespace {

constexpr std::string_view kKey = "UserDataMain";

struct LocalSave : EngineTest {
    LocalSave()
    {
        Node::Create("LocalSaveGame")->Add<LocalSaveGame>();
        LocalSaveGame::AssignUserDataInstance(UserData::Instance());
    }

    // Resets the data in memory before loading, so whatever a test then sees came from the given
    // text.
    void StartWith(std::string_view text)
    {
        store.SetString(kKey, text);
        UserData::Reset();
        LocalSaveGame::Load();
    }

    platform::PreferenceSet& store = machine->preferences->Protected();
};

TEST_F(LocalSave, UnforcedSavesAreThrottledAndNotRetried)
{
    UserData::UserName() = "first";
    EXPECT_TRUE(LocalSaveGame::SaveAll(false));
    UserData::UserName() = "second";
    Play(3);
    EXPECT_FALSE(LocalSaveGame::SaveAll(false));
    Play(8);
    // Eleven seconds after the first save the store still holds "first": the refused save was
    // dropped, not put off.
    LocalSaveGame::Load();
    EXPECT_EQ(UserData::UserName(), "first");

    EXPECT_TRUE(LocalSaveGame::SaveAll(false));
    Play(6);
    // A forced save ignores the interval but restarts it. The last attempt comes twelve seconds
    // after the unforced save, yet only six after this one, and is refused.
    EXPECT_TRUE(LocalSaveGame::SaveAll(true));
    Play(6);
    EXPECT_FALSE(LocalSaveGame::SaveAll(false));
}

TEST_F(LocalSave, EveryUnreadableTextIsKeptOnce)
{
    // The texts are, in turn, cut short, two wrong root types, a wrong field type, a number out of
    // range, extreme nesting and bytes that are not UTF-8.
    const std::string texts[] = {R"({"UserName":"Ann","UserID)", "null", "[]", R"({"UserName":"Ann","ShopData":7})",
        R"({"UserResource":{"LevelID":1e40}})", std::string(100'000, '['), "\xFF\xFE"};
    for (const std::string& text : texts) {
        StartWith(text);
        // The second load meets the same text again and must not set aside another copy.
        LocalSaveGame::Load();
        EXPECT_EQ(UserData::UserName(), "");
        EXPECT_TRUE(LocalSaveGame::SaveAll(true));
    }
    int number = 1;
    for (const std::string& text : texts)
        EXPECT_EQ(store.GetString(LocalSaveGame::SetAsideKey(kKey, number++)), text);
    // Seven texts fill the numbers 1 to 7, so nothing may be stored under 8.
    EXPECT_FALSE(store.HasKey(LocalSaveGame::SetAsideKey(kKey, number)));
}

TEST_F(LocalSave, AnEmptyTextIsDeleted)
{
    StartWith("");
    EXPECT_FALSE(store.HasKey(kKey));
    EXPECT_FALSE(store.HasKey(LocalSaveGame::SetAsideKey(kKey, 1)));
}

TEST_F(LocalSave, AFailedSaveSaysSoAndLeavesTheLastOne)
{
    // Uses the same key as the real data, so a write attempted despite the exception would show in
    // the store.
    struct Broken : IUserData {
        BaseData GetBaseData() const override { return {std::string(kKey), 0}; }
        void SetInstance(const std::any&) override { }
        void SetValues(const std::any&) override { }
        std::string ToText() const override { throw std::bad_alloc(); }
        std::any Parse(std::string_view) const override { return {}; }
    } broken;

    StartWith("{}");
    LocalSaveGame::AssignUserDataInstance(broken);
    EXPECT_FALSE(LocalSaveGame::SaveAll(true));
    EXPECT_EQ(store.GetString(kKey), "{}");
}

} // namespace
} // namespace ct
