#pragma once

#include "data/enums/restaurant.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace ct {

class Button;
class Image;
class Label;

/// A room's picture and name.
class HomeNavigation : public Component {
public:
    Ref<Image> ImgIcon;
    Ref<Label> TxtNavigate;
    IN_VIEW View = IN_VIEW::Unknown;
    FIELDS(ImgIcon, TxtNavigate, View)
};

/// The home button, which names the room in sight, and the menu of the other rooms that it unfolds.
class RoomMenu : public Component {
public:
    Ref<Node> ObjHomeNavigate;
    Ref<Node> ObjIconHome;
    Ref<HomeNavigation> HomeNav;
    std::vector<Ref<HomeNavigation>> HomeNavigationList;
    Ref<Button> BtnNav;
    Ref<Button> BtnHall;
    FIELDS(ObjHomeNavigate, ObjIconHome, HomeNav, HomeNavigationList, BtnNav, BtnHall)

    void HomeNavigationUI();
    /// Once a frame: a press anywhere folds the menu a moment later.
    void CheckHideNavigate();

    void OnclickHome();
    void OnclickNavigation(Ref<HomeNavigation> item);
    HANDLERS(OnclickHome, OnclickNavigation)

private:
    void OnStart() override;
    void Unfold(bool isOpen);

    bool showHomeNavigate = false;
    bool wasOpenLastFrame = false;
    float delayHideNavigate = 0;
    Tween folding;
};

} // namespace ct
