#pragma once

#include "engine/scene/component.h"
#include "simulation/staff/pending_lesson.h"

namespace ct {

class Button;
class Image;
class Label;

/// The sink's sign while dirty dishes hold the kitchen up, and the progress of the wash that a tap or a washer starts.
class SinkUI : public Component {
public:
    Ref<Node> ObjSinkDirty;
    Ref<Node> ObjHintPos;
    Ref<Button> BtnClean;
    Ref<Node> ObjEffectClean;
    Ref<Node> ObjWashing;
    Ref<Image> ProcessFill;
    Ref<Label> TxtCount;
    Ref<Node> TransDiamondTimeBoost;
    FIELDS(ObjSinkDirty, ObjHintPos, BtnClean, ObjEffectClean, ObjWashing, ProcessFill, TxtCount, TransDiamondTimeBoost)

    /// Not dirty means that the wash begins.
    void CallbackDirty(std::string_view staffName, bool dirty);
    void DiamondTimeBoostDishWashingActive();

    void OnclickClean();
    HANDLERS(OnclickClean)

private:
    void OnStart() override;
    void OnUpdate() override;
    void UpdateWashing();
    void OfferSpeedUp(bool offer);
    void ShowWashing(bool show);
    Routine CoroutineWashing(float seconds);

    PendingLesson washDishesLesson{EnumCondition::WashDishes, EnumTutorialStep::KitchenWashDishes_Click};
    float maxValue = 0;
    float curValue = 0;
    int32_t shownSeconds = -1;
    RoutineHandle coroutineWashing;
};

} // namespace ct
