/*
 * Follows a notice from its cause to the dot on the screen: a change in the wallet or the tutorial
 * makes the controller work out its types again, and a dot lights when one of its own types is
 * set. This happens as game time passes, so a change must be followed by a wait before the dot is
 * read. The last test checks the bit words alone.
 */
#include "core/notices/ui_notice.h"
#include "core/notices/ui_notice_controller.h"
#include "core/wallet_test.h"
#include "engine/assets/assets.h"
#include "engine/templates/templates.h"
#include "framework/enum_helpers.h"
#include "progression/tutorial/tutorial_manager.h"

namespace ct {
namespace {

class Notices : public WalletTest {
protected:
    static UINotice& NewDot()
    {
        // A static initialiser mounts the assets once, however many dots are made.
        [[maybe_unused]] static const bool isMounted = (Assets::Mount("tests/core/assets"), true);
        return *Templates::Instantiate("NoticeSample", MainGame::Instance->GetNode())->GetInChildren<UINotice>();
    }

    bool IsLit(const UINotice& dot)
    {
        game.Wait(2);
        return dot.HasNotify();
    }
};

TEST_F(Notices, ADotFollowsItsTypesUnlessSomethingSuppressesIt)
{
    const UINotice& dot = NewDot();
    EXPECT_FALSE(IsLit(dot));
    Wallet().Add(BoostTip, 1);
    EXPECT_TRUE(IsLit(dot));

    MainGame::Tutorial().TutorialShowing = true;
    EXPECT_FALSE(IsLit(dot));
    MainGame::Tutorial().TutorialShowing = false;
    EXPECT_TRUE(IsLit(dot));

    // The tip that lit the dot is still held; the oil in the inventory puts it out.
    Wallet().GetStorage().Inventory = {"FlavorOil01"};
    EXPECT_FALSE(IsLit(dot));
}

TEST_F(Notices, EveryTypeCanBeWorkedOutAndMoneyLightsTheStore)
{
    CleanRooms rooms;
    SceneLink::Attach(rooms);
    UINotice& dot = NewDot();
    Wallet().Set(Cash, 0);
    Wallet().Set(Diamond, 0);
    dot.SetArrUINotice(EnumHelpers<UINoticeType>::GetValues());
    game.Wait(2);
    EXPECT_FALSE(UINoticeController::Instance->IsNotice(UINoticeType::HasUnlockFacilityKitchen));

    int changes = 0;
    UINoticeController::Instance->CurStateChanged.Connect(dot, [&] { ++changes; });
    Wallet().Set(Cash, 1'000'000);
    game.Wait(3);
    EXPECT_TRUE(UINoticeController::Instance->IsNotice(UINoticeType::HasUnlockFacilityKitchen));
    EXPECT_GT(changes, 0);
}

TEST(NoticeBits, EachTypeHasItsOwn)
{
    for (const UINoticeType type : EnumHelpers<UINoticeType>::GetValues()) {
        // Starting from zeroed words, one set bit must answer for its own type alone, which
        // catches two types that share a bit.
        UINoticeController::States words{};
        UINoticeController::SetBit(words, type);
        for (const UINoticeType other : EnumHelpers<UINoticeType>::GetValues())
            ASSERT_EQ(UINoticeController::IsSetBit(words, other), other == type);
    }
}

} // namespace
} // namespace ct
