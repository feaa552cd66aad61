#pragma once

#include "events/leaderboard/views/event_ldb_ranking_ui.h"
#include "framework/views/base_view.h"

namespace ct {

class Label;
class PopupCommingSoonView;
class TimeCounter;

/// The standings, as the event map's display handed them over.
class PopupLeaderBoardView : public BaseView {
public:
    Ref<MemberItemLDB> MemberItemLDBTop1;
    Ref<MemberItemLDB> MemberItemLDBTop2;
    Ref<MemberItemLDB> MemberItemLDBTop3;
    Ref<MemberItemLDB> MemberItemLDBTemplate;
    FIELDS(MemberItemLDBTop1, MemberItemLDBTop2, MemberItemLDBTop3, MemberItemLDBTemplate)

    std::vector<Ref<MemberItemLDB>> memberItemLDBs;
    LDBDataFull lDBDataFulls;

    void LoadUI();
    void ClearItem();

private:
    void OnCreated() override;
    LeaderboardRows Rows();
};

/// The content of the popup that announces a seasonal event, dressed by the event's own template.
class PopupCommingSoonController : public Component {
public:
    Ref<Label> TxtTitle;
    Ref<TimeCounter> TimeCounterComingSoon;
    FIELDS(TxtTitle, TimeCounterComingSoon)

    void SetBaseView(Ref<PopupCommingSoonView> view) { popupCommingSoonView = std::move(view); }
    void InitCommingSoonEventLDBFake();

private:
    void OnStart() override;

    Ref<PopupCommingSoonView> popupCommingSoonView;
};

/// Says when the next seasonal event begins.
class PopupCommingSoonView : public BaseView {
public:
    Ref<Node> TransController;
    FIELDS(TransController)

    Ref<PopupCommingSoonController> commingSoonController;

    void OnBackKey() override { OnclickClose(); }
    void OnclickClose();
    HANDLERS(OnclickClose)

private:
    void OnCreated() override;
};

} // namespace ct
