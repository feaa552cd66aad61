/*
 * Shows the current quest as a button with a fold-out panel, and takes the player through claiming
 * it and on to the next. CheckNotifyProgressionQuest refreshes everything,
 * ShowHideProgressionQuestInfo toggles the panel, and a countdown folds it away after a press
 * elsewhere or on Go. While isCoroutineQuestNotify is set, one quest is giving way to the next and
 * refreshes, toggles and claims are refused. The helping hand follows the panel, from the quest
 * button when closed to the claim button when open.
 */
#include "screens/hud/quest_notice.h"

#include "common/resources/resource_hint_ui.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/quest_records.h"
#include "engine/motion/animator.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/input/input.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/slider.h"
#include "framework/enum_helpers.h"
#include "framework/text/localized_text.h"
#include "framework/views/view_manager.h"
#include "progression/hints/hint_gp_controller.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/world_map/world_map_controller.h"
#include "screens/hud/gameplay_main_ui_view.h"
#include "screens/hud/quest_destinations.h"
#include "simulation/game_play.h"

namespace ct {

REGISTER_COMPONENT(QuestNotice, Component)

namespace {

using Quest = MainGameProgressionQuest::QuestDataConfig;

constexpr std::string_view kHideClip = "DialogHide";
constexpr float kHideSeconds = 0.3f;
constexpr float kSecondsBetweenQuests = 1.5f;
constexpr float kHideAfterPress = 0.2f;
constexpr float kHideAfterGo = 0.1f;
// Any value not above zero stops the countdown from running, so a negative one means the panel
// stays open.
constexpr float kNoCountdown = -1;

MainGameProgressionQuest& Quests()
{
    return MainGame::ProgressionQuest();
}

Sprite PictureOf(const Quest& quest)
{
    // A quest's own icon wins. Only a SERVE_VISITOR quest without one shows the face of the
    // current visitor, or a stock face when no visitor is named.
    if (quest.CodeName != ToString(PROGRESS_QUEST_CODE::SERVE_VISITOR) || !quest.IconQuestName.empty())
        return MainGame::Utils().GetSpriteFromGeneralResourceData(quest.IconQuestGroup, quest.IconQuestName);
    const std::string visitor = GamePlay::Instance ? GamePlay::Instance->GetCurrentVisitorName() : "";
    return MainGame::Utils().GetSpriteFromCustomerName(visitor.empty() ? "NPC_Ivy" : visitor);
}

std::string TitleOf(const Quest& quest)
{
    std::vector<std::string> values = Quests().GetParamProgressionQuest(quest);
    // The text takes two values, and a quest may have fewer. Resizing fills up with empty strings
    // and drops extras, so both indexes below are valid: a lone "3" becomes "3" and "".
    values.resize(2);
    return LocalizedText::FirstWordToUpper(
        MainGame::Utils().GetStringWithParam(quest.QuestNameLoc, values[0], values[1]));
}

void SetHelpingHand(bool isShown, const Ref<Button>& button, bool forceCalculate = false)
{
    HintGPController::CheckHint(isShown, HINT_TYPE::ProgressionQuest, button->GetNode(), forceCalculate);
}

} // namespace

void QuestNotice::CheckNotifyProgressionQuest(bool showInfo)
{
    if (isCoroutineQuestNotify)
        return;
    // The button needs the restaurant map, the finished naming dialog and a current quest. Leaving
    // out any one of these would show it too early or with nothing in it.
    const bool hasQuest = WorldMapController::WorldMapTypeCurrent() == WorldMapType::GamePlay
        && MainGame::Tutorial().IsCompleteTutorialStep(EnumTutorialStep::OutsideMasterConfirmName_Dialog)
        && !Quests().GetCurrentQuestName().empty();
    ObjBtnProgressionQuest->SetActive(hasQuest);
    // This toggles instead of opening, so callers that pass true count on the panel being closed.
    if (showInfo && hasQuest)
        ShowHideProgressionQuestInfo();
    LoadUIProgressionQuestNotify();
    CheckHintProgressionQuest();
}

void QuestNotice::LoadUIProgressionQuestNotify()
{
    // Some quests are measured rather than counted, and this takes the measure.
    Quests().CheckCurrentQuestCompleted();
    const std::optional<Quest> quest = Quests().GetCurrentQuestDataConfig();
    const GeneralOneQuestData* record = quest ? Quests().GetOneQuestData(quest->QuestName) : nullptr;
    // Without a quest or its record, the panel keeps its former contents.
    if (!record)
        return;
    ImgQuestNotify->SetSprite(PictureOf(*quest));
    TxtQuestName->SetText(TitleOf(*quest));

    // Capped at the goal, so 7 of 5 reads 5/5 and counts as done, while 2 of 5 sets the slider to
    // 0.4. A goal of 0 is done at once, which also keeps the division below from running with
    // zero.
    const int32_t counter = std::min<int32_t>(record->Counter, quest->Quantity);
    const bool isDone = counter == quest->Quantity;
    TxtProgress->SetText(Format("{0}/{1}", counter, quest->Quantity));
    Slider->SetValue(isDone ? 1 : static_cast<float>(counter) / static_cast<float>(quest->Quantity));

    if (const auto rewards = Quests().GetCurrentQuestRewards(); !rewards.empty()) {
        // The panel has room for one reward, so only the first is shown.
        ResourceHintUIQuestReward->SetResourceName(rewards[0].ResourceGroup, rewards[0].ResourceName, "1");
        TxtReward->SetText(Format("+{0}", rewards[0].ResourceValue));
    }
    ObjClaim->SetActive(isDone);
    ObjGo->SetActive(!isDone && !allwaysDeactiveGoBtn(EnumHelpers<PROGRESS_QUEST_CODE>::Convert(quest->CodeName)));
    // Fresh contents cancel a pending fold, so the player gets time to read them.
    delayHideUIQuestNotify = kNoCountdown;
}

bool QuestNotice::allwaysDeactiveGoBtn(PROGRESS_QUEST_CODE code)
{
    using enum PROGRESS_QUEST_CODE;
    // These quests have no screen to go to, and during a lesson the overlay decides where the
    // player goes.
    return MainGame::Tutorial().TutorialShowing || code == SERVE_TABLE || code == SERVE_VISITOR
        || code == INCREASE_PROFIT;
}

void QuestNotice::ShowHideProgressionQuestInfo()
{
    ObjGlow->SetActive(false);
    ObjGroupQuestInfo->SetActive(!IsOpen());
    // The contents are loaded only on opening, after the toggle, so the panel never opens with an
    // old count.
    if (IsOpen())
        LoadUIProgressionQuestNotify();
    MoveHelpingHand(IsOpen());
}

void QuestNotice::CallBackProcessTriggerQuest()
{
    // Opens the panel unasked, so it holds back whenever that would get in the way: panel already
    // open, button hidden, quests changing, a lesson running or a popup on screen.
    if (IsOpen() || !ObjBtnProgressionQuest->IsActiveSelf() || isCoroutineQuestNotify
        || MainGame::Tutorial().TutorialShowing || !ViewManager::GetTopViewNameFromLayer(VIEW_LAYER::POPUP).empty())
        return;
    ShowHideProgressionQuestInfo();
    // Has to follow the toggle, which switches the glow off.
    ObjGlow->SetActive(true);
}

void QuestNotice::MoveHelpingHand(bool toClaim)
{
    if (!Quests().CheckCurrentQuestCompleted())
        return;
    // The old place is cleared before the new one is set, so the hand is not asked for in two
    // places at once.
    SetHelpingHand(false, toClaim ? BtnQuest : BtnQuestClaim);
    SetHelpingHand(true, toClaim ? BtnQuestClaim : BtnQuest);
}

void QuestNotice::CheckHintProgressionQuest()
{
    const bool isDone = Quests().CheckCurrentQuestCompleted();
    // The flag keeps the hand from being requested again on every refresh of a finished quest. It
    // is not set during a lesson, so the hand is asked for again afterwards, and an unfinished
    // quest clears it for the next time.
    if (!isShowedQuestHelpingHand) {
        SetHelpingHand(isDone, IsOpen() ? BtnQuestClaim : BtnQuest, isDone);
        isShowedQuestHelpingHand = !MainGame::Tutorial().TutorialShowing;
    }
    if (!isDone)
        isShowedQuestHelpingHand = false;
}

void QuestNotice::CheckHideUIProgressionQuestNotify()
{
    // A press inside the panel or on the quest button stops the countdown; a press elsewhere
    // starts it at 0.2 seconds. Lessons are exempt, as the panel must stay open while one points
    // at it.
    if (Input::PressedThisFrame() && IsOpen() && !MainGame::Tutorial().TutorialShowing) {
        if (IsUnderPointer())
            OnPointerDownUIProgressionQuestInfo();
        else
            delayHideUIQuestNotify = kHideAfterPress;
    }
    // Time is taken off only while the countdown is running, and the frame that takes it to zero
    // or below starts the fold. In later frames the first test fails, so one countdown folds the
    // panel once.
    if (delayHideUIQuestNotify > 0 && (delayHideUIQuestNotify -= Time::Delta()) <= 0 && IsOpen())
        StartRoutine(HidePanel());
}

bool QuestNotice::IsUnderPointer() const
{
    const auto holdsPointer
        = [](const Ref<Node>& part) { return part->Get<Box>()->ScreenRect().Contains(Input::PointerPosition()); };
    return holdsPointer(ObjGroupQuestInfo) || holdsPointer(ObjBtnProgressionQuest);
}

void QuestNotice::OnPointerDownUIProgressionQuestInfo()
{
    // A tap that ended in this same frame has had its say already: Go starts a countdown of its own.
    if (!Input::ReleasedThisFrame())
        delayHideUIQuestNotify = kNoCountdown;
}

Routine QuestNotice::HidePanel()
{
    AnimatorUIQuestNotify->Play(kHideClip);
    co_await Seconds(kHideSeconds);
    // Runs after the clip has had its 0.3 seconds, so that IsOpen tells how the panel ended up and
    // the hand goes to the matching button.
    MoveHelpingHand(IsOpen());
}

void QuestNotice::OnClickUIProgressionQuestInfo()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    if (!isCoroutineQuestNotify)
        ShowHideProgressionQuestInfo();
}

void QuestNotice::OnClickGoProgressionQuestNotify()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    if (const std::optional<Quest> quest = Quests().GetCurrentQuestDataConfig())
        GoToQuest(*quest);
    // Set after GoToQuest, so the fold starts 0.1 seconds after the new screen was asked for. It
    // is set even without a quest.
    delayHideUIQuestNotify = kHideAfterGo;
}

void QuestNotice::OnClickClaimProgressionQuestNotify()
{
    // The button can still be tapped while the panel slides away.
    if (isCoroutineQuestNotify || !Quests().CheckCurrentQuestCompleted())
        return;
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_quest_completed);
    // Name and rewards are read before the claim, because the claim may change which quest is
    // current, and the effect below still needs the old rewards.
    const std::string name = Quests().GetCurrentQuestName();
    Quests().CheckStoreRating(name);
    const std::vector<GeneralResourceData> rewards = Quests().GetCurrentQuestRewards();
    // A refused claim ends here: no effect is played and the panel stays as it is.
    if (!Quests().ProcessClaimReward(name, rewards))
        return;
    if (!rewards.empty()) {
        // Flies the first reward, the one the panel shows, from its picture to the counter.
        GameplayMainUIView::PlayEffectAndCollectResource(rewards[0].ResourceName, rewards[0].ValueLong(),
            ImgResource->GetSprite(), ImgResource->GetNode()->WorldPosition());
    }
    Quests().CheckCurrentQuestCompleted();

    // Cleared so that the next quest can call for the hand again. Both buttons are released
    // because the panel may be either open or closed.
    isShowedQuestHelpingHand = false;
    HintGPController::HintPause();
    SetHelpingHand(false, BtnQuestClaim);
    SetHelpingHand(false, BtnQuest);
    StartRoutine(MoveOnToNextQuest());
}

Routine QuestNotice::MoveOnToNextQuest()
{
    // Blocks claims and toggles through the whole change, about 2.1 seconds: 0.3 for the panel,
    // then 0.3 for the button and a pause of 1.5.
    isCoroutineQuestNotify = true;
    co_await HidePanel();
    AnimatorQuestNotify->Play(kHideClip);
    co_await Seconds(kHideSeconds + kSecondsBetweenQuests);
    // Must be cleared before the refresh, which returns at once while the flag is set; the next
    // quest would then not appear.
    isCoroutineQuestNotify = false;
    CheckNotifyProgressionQuest(true);
}

} // namespace ct
