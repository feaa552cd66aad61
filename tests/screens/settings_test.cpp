#include "core/game_data.h"
#include "core/hub/developer_switches.h"
#include "core/hub/main_game_game_settings.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_skin_staff.h"
#include "core/rules/game_data_staff.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/templates/templates.h"
#include "framework/views/view_manager.h"
#include "screens/shell/settings/popup_setting_view.h"
#include "screens/shell/settings/wrenko_resource.h"
#include "support/game_test.h"

namespace ct {
namespace {

class SettingsPopup : public GameTest {
protected:
    void SetUp() override { Stage("open"); }

    /// The settings throw their developer panel away, so it is taken out before they start.
    Ref<WrenkoResource> OpenDeveloperPanel()
    {
        const Ref<Node> settings = Templates::InstantiateHidden("PopupSetting", nullptr);
        const Ref<Node> board = settings->Get<PopupSettingView>()->ObjWrenkoBoard;
        board->SetParent(ViewManager::FindViewByName("GameplayMainUI")->GetNode().Get());
        board->SetActive(true);
        game.Wait(1);
        return board->Get<WrenkoResource>();
    }
};

TEST_F(SettingsPopup, ChoicesLastOverARelaunchAndTheSliderStopsAtItsLeast)
{
    game.Tap("BtnSetting");
    game.Tap("BtnSoundMusic");
    Sight::Find("SliderSensitivity")->Get<Slider>()->SetValue(3);
    EXPECT_EQ(Sight::TextOf(*Sight::Find("TxtSensitivity")), "5");
    game.Relaunch();
    game.WaitForRestaurant();
    EXPECT_FALSE(MainGame::GameSettings().IsSoundMusicOn);
    EXPECT_TRUE(MainGame::GameSettings().IsSoundEffectOn);
    EXPECT_EQ(UserData::SingleParams().Sensitivity.Get(), 35);
}

TEST_F(SettingsPopup, TheDeveloperPanelGivesAPlayerNothing)
{
    const Ref<WrenkoResource> panel = OpenDeveloperPanel();
    EXPECT_FALSE(panel->IsActiveSelf());
    panel->UnlockAllStaff();
    EXPECT_FALSE(GameData::Staff().StaffOwnerByName("Mile"));
}

TEST_F(SettingsPopup, TheDeveloperPanelSetsAndUnlocks)
{
    Developer->UseWrenko = true;
    const Ref<WrenkoResource> panel = OpenDeveloperPanel();
    panel->InputResourceCount->SetText("77");
    game.Tap("BtnSetResource");
    EXPECT_EQ(MainGame::UserResourceManager().GetResourceConsumableValue(panel->DropResourceNames->Text()), 77);

    panel->InputMonth->SetText("13");
    game.Tap("BtnSetClock");
    EXPECT_EQ(UserData::WrenkoParams().AdditionalTime.Get(), 0);
    panel->InputMonth->SetText("1");
    panel->InputYear->SetText("2099");
    game.Tap("BtnSetClock");
    EXPECT_GT(UserData::WrenkoParams().AdditionalTime.Get(), 0);
    game.Tap("BtnResetClock");
    EXPECT_EQ(UserData::WrenkoParams().AdditionalTime.Get(), 0);

    game.Tap("BtnUnlockAllFacilities");
    game.Tap("BtnUnlockAllStaff");
    game.Wait(2);
    EXPECT_FALSE(GameData::Facility().CheckLockFromType(FACILITY_TYPE::VIP3Floor));
    EXPECT_TRUE(GameData::Staff().StaffOwnerByName("Marge"));
    EXPECT_FALSE(GameData::Staff().StaffOwnerByName("Colette")) << "she works in Paris";
    EXPECT_TRUE(GameData::SkinStaff().SkinOwners("Mile_Sunday"));
}

} // namespace
} // namespace ct
