#pragma once

#include "data/enums/simulation.h"
#include "engine/render/sprite.h"
#include "simulation/dining/guests/guest.h"
#include "simulation/dining/orders/menu.h"

namespace ct {

class Image;
struct CustomerConfigsLibData;

ENUM(Mood, happy, love, bored, angry);

/// One diner, or passer-by. Its group tells it where to go; it chooses its own dishes and may want a word.
class Customer : public Guest {
public:
    Ref<Node> ObjConversation;
    Ref<Node> ObjMood;
    Ref<Image> ImgMood;
    /// By Mood.
    std::vector<Sprite> MoodSprites;
    FIELDS(ObjConversation, ObjMood, ImgMood, MoodSprites)

    CUSTOMER_STATUS Status = CUSTOMER_STATUS::SPAWN;
    /// It is to look for a place to wait.
    bool RequestCalculatePointInview = false;

    std::string CustomerID() const { return std::to_string(GetNode()->InstanceId()); }

    /// Takes a seat outside, or else a better place in the queue.
    void CalculatePointInView();
    void RecheckSittingWaiting();
    /// Outside means leaving, by some way of its own when no point is given. False when a chair is wanted and there
    /// is none.
    bool CalculatePointLinkView(IN_VIEW view, Ref<Point> point);
    void WarpToTarget();
    void SetRigAnimate(EnumAnim anim) override;

    MenuDict& OrderMenu(MenuDict& menuDict, IN_VIEW fromRoom);
    bool SetBubbleData(std::string_view code, float seconds) override;
    /// For a moment, unless something else is over its head.
    void ShowMood(Mood mood);
    void CustomerLeaving();
    void DeactiveConversation();

    void OnclickMe();
    HANDLERS(OnclickMe)

private:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void ArriveAtTarget() override;
    std::string_view KindName() const override { return "Customer"; }

    void HeadOut(Ref<Point> point);
    void SitDown();
    Routine RestOnBench();
    EnumAnim PreProcessSkeletonDataAsset(EnumAnim anim);
    void ShowBubbleMenu(std::span<const Menu> menus);
    void CheckActiveConversation();
    void SaveConversationToUserData(const std::string& name) const;

    const CustomerConfigsLibData* configData = nullptr;
    bool isRigDataBack = false;
    std::string conversationName;
};

} // namespace ct
