#pragma once

#include "screens/talk/visitor_cards.h"
#include "screens/talk/visitor_popup.h"

namespace ct {

/// The request of the visitor in the slot POPUP_VISITOR_QUEST: one step of a chain, to be granted or turned down.
class PopupVisitorQuestView : public VisitorPopup {
public:
    Ref<Label> TxtVisitorQuestion;
    Ref<Button> BtnTakeAll, BtnX2Rewards, BtnTutBlankVisitorInfo;
    Ref<Node> ObjGroupChain, ObjGroupNoChain;
    Ref<ChainQuestItemInfo> ChainQuestItemInfoPrefab;
    Ref<VisitorQuestItemRequire> VisitorQuestItemRequireChainPrefab, VisitorQuestItemRequireNoChainPrefab;
    FIELDS(TxtVisitorQuestion, BtnTakeAll, BtnX2Rewards, BtnTutBlankVisitorInfo, ObjGroupChain, ObjGroupNoChain,
        ChainQuestItemInfoPrefab, VisitorQuestItemRequireChainPrefab, VisitorQuestItemRequireNoChainPrefab)

    void OnclickForYou();
    void OnClickX2Rewards();
    void OnclickDontGetInTheWay();
    HANDLERS(OnclickForYou, OnClickX2Rewards, OnclickDontGetInTheWay)

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;

private:
    void OnCreated() override;
    void LoadUI();
    void LoadUIRequire();
    void LoadUIReward();
    std::string RequestList() const;
    bool HasEverything() const;
    void FindResourceRequire(const GeneralResourceData& resource);
    void PointTutorialAt(const Payload& step);

    bool SpendResource() const;
    void GetReward(bool isX2) const;
    /// Pays the rewards and moves the chain on.
    void Fulfil(bool isX2);
    void TrackStep(bool isDone) const;
    static void ProcessNextChain();

    /// Null when there is nothing to ask for.
    const VisitorQuestGroupConfigLibData* visitorQuestGroupConfigLibData = nullptr;
    std::vector<GeneralResourceData> resourceRequireList;
    Ref<Button> btnTutGo;
    bool isChainQuest = false;
};

} // namespace ct
