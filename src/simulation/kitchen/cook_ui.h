#pragma once

#include "data/enums/simulation.h"
#include "engine/scene/component.h"
#include "simulation/dining/orders/menu.h"

namespace ct {

class Button;
class Image;
class Label;
class Point;
class Sprite;
class Staff;
enum class AudioLibrarySounds : int32_t;

/// What floats over one kitchen point. On a cooking point it cooks a list of dishes, one after the other, and asks for
/// a cook. On the pass it is the plate on which an order waits for its dishes and then for a carrier.
class CookUI : public Component {
public:
    Ref<Node> ObjFoodCooked;
    Ref<Node> ObjFoodHint;
    Ref<Node> ObjFoodPreCooked;
    std::vector<Ref<Image>> ImgItems;
    Ref<Node> GOFoodHandPos;
    Ref<Node> ObjPizzaCooked;
    Ref<Node> ObjPizzaHint;
    Ref<Node> ObjPizzaPreCooked;
    Ref<Image> ImgPizzaCooked;
    Ref<Node> GOPizzaHandPos;
    Ref<Node> ObjCookPizza;
    Ref<Image> ProcessFillPizza;
    Ref<Image> ImgItemPizza;
    Ref<Label> TxtCountPizza;
    Ref<Node> ObjCookFood;
    Ref<Image> ProcessFill;
    Ref<Image> ImgItem;
    Ref<Label> TxtCount;
    Ref<Node> TransDiamondTimeBoost;
    Ref<Button> TutBtnClickPizzaCooked;
    Ref<Button> TutBtnClickFoodCooked;
    FIELDS(ObjFoodCooked, ObjFoodHint, ObjFoodPreCooked, ImgItems, GOFoodHandPos, ObjPizzaCooked, ObjPizzaHint,
        ObjPizzaPreCooked, ImgPizzaCooked, GOPizzaHandPos, ObjCookPizza, ProcessFillPizza, ImgItemPizza, TxtCountPizza,
        ObjCookFood, ProcessFill, ImgItem, TxtCount, TransDiamondTimeBoost, TutBtnClickPizzaCooked,
        TutBtnClickFoodCooked)

    /// The dishes still to cook, the current one first.
    std::vector<Menu> MenuCookList;
    int32_t CookingOrderID = -1;
    /// Stop after the current dish, so that the rest can be shared out again.
    bool RequestReAssignDishes = false;
    bool IsCooking = false;
    /// Claimed by its station.
    bool IsBusy = false;

    void SetPointParent(Ref<Point> point);
    Ref<Point> GetPointParent() const { return pointParent; }
    POINT_TYPE PointType() const { return pointType; }
    void SelectCookUI() { IsBusy = true; }
    void ReleaseCookUI();
    void DeActiveUI();

    // Cooking.
    void ProcessCook(const std::vector<Menu>& menus);
    /// Shows the start of one dish.
    void Cooking(float valueTime, const Sprite& sprite, int32_t dishesLeft);
    /// Starts the sound here, unless it is playing anywhere.
    void KeepSounding(AudioLibrarySounds sound) const;
    /// Counts the current dish whole, and knows nothing of a beginner's head start.
    float GetRemainTimeCooking() const;
    float CookFasterStaff() const;
    float CookFasterFacility() const;
    static SERVES_TYPE GetServesType(POINT_TYPE point);
    Ref<Staff> ShareStaffCook() const { return staffCook; }
    /// `actionStopShare` is called when the cook leaves.
    Ref<Staff> ShareStaffCook(std::function<void()> actionStopShare);
    void ReleaseStaffCook();
    void StopShareStaffCook() { staffCook = nullptr; }
    void DiamondTimeBoostCookingActive();

    // Plates.
    void InitDataCooked(std::vector<std::string> menuNameList, int32_t orderID);
    void SetTableIDToDishup(std::string_view table);
    /// This plate, if it is of that kind and ready.
    Ref<CookUI> GetCookUIIsWaitingServeFood();
    Ref<CookUI> GetCookUIIsWaitingServePizza();
    void CheckHint(bool active);
    static void CallbackNotify();
    void OnClick();
    HANDLERS(OnClick)

    void CallbackRequestFindStaff(Ref<Staff> staff);

private:
    void OnUpdate() override;
    void UpdateCook();
    void UpdateFindStaffServe();
    void UpdateRequestCheffCook();
    void RequestStaff(SERVES_TYPE job);

    bool IsFoodLike() const;
    bool IsPizzaLike() const;
    bool IsPizzaPlate() const { return pointType == POINT_TYPE::PizzaCooked; }
    Routine CoroutineCooking();
    Routine CalculateSpeedUpTime(int32_t orderID);
    void ShowPlateReady(bool ready);

    float maxValue = 0;
    float curValue = 0;
    int32_t shownSeconds = -1;
    std::string tableID;
    Ref<Staff> staffServe;
    Ref<Point> pointParent;
    POINT_TYPE pointType = POINT_TYPE::Unknown;
    Ref<Staff> staffCook;
    std::function<void()> actionStopShareStaff;
    RoutineHandle coroutineCooking;
    RoutineHandle coroutineCalculateSpeedUpTime;
};

} // namespace ct
