#pragma once

#include "engine/scene/component.h"

namespace ct {

class PopupMenuFilterItem : public Component {
public:
    std::string FilterName;
    Ref<Node> ObjEnable;
    Ref<Node> ObjDisable;
    FIELDS(FilterName, ObjEnable, ObjDisable)
};

/// The drop-down of the menu screen's filters. It keeps the one in force.
class PopupMenuFilterListController : public Component {
public:
    std::vector<Ref<PopupMenuFilterItem>> FilterItemList;
    std::string DefaultFilterName;
    FIELDS(FilterItemList, DefaultFilterName)

    std::string ShowingFilterName;

    void ShowFilterName(std::string filterName);
    void ShowDefaultFilter() { ShowFilterName(DefaultFilterName); }

private:
    void OnCreated() override;
};

} // namespace ct
