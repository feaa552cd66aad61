#pragma once

#include "common/stars/star_controller.h"
#include "engine/ui/widgets/label.h"

namespace ct {

struct StaffPropertyLine;
struct StaffUnlockReceiptsLibData;

/// A line of what a member is good at. It shows only the parts that the line has.
class StaffInfoPropertyItem : public Component {
public:
    Ref<Label> TxtProperties1;
    Ref<Node> ObjNextText;
    Ref<Label> TxtProperties2;
    Ref<Node> ObjNextValue;
    Ref<Label> TxtUpgradeValue;
    Ref<Label> TxtUpgradePlusValue;
    FIELDS(TxtProperties1, ObjNextText, TxtProperties2, ObjNextValue, TxtUpgradeValue, TxtUpgradePlusValue)

    void Show(const StaffPropertyLine& line);
};

/// A dish that a member brings at some star.
class StaffUnlockedReceiptItem : public Component {
public:
    Ref<Image> ImgDish;
    Ref<Node> ObjLock;
    Ref<ct::StarController> StarController;
    FIELDS(ImgDish, ObjLock, StarController)

    std::string DishName;

    void LoadingUI(const StaffUnlockReceiptsLibData* row);
};

} // namespace ct
