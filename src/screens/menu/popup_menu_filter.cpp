/*
 * Keeps the name of the chosen filter and switches every item in the list between its two looks by
 * comparing names.
 */
#include "screens/menu/popup_menu_filter.h"

#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(PopupMenuFilterItem, Component)
REGISTER_COMPONENT(PopupMenuFilterListController, Component)

void PopupMenuFilterListController::OnCreated()
{
    // A name set before creation is kept; the default only fills a gap.
    if (ShowingFilterName.empty())
        ShowDefaultFilter();
}

void PopupMenuFilterListController::ShowFilterName(std::string filterName)
{
    ShowingFilterName = std::move(filterName);
    for (const Ref<PopupMenuFilterItem>& item : FilterItemList) {
        item->ObjEnable->SetActive(item->FilterName == ShowingFilterName);
        item->ObjDisable->SetActive(item->FilterName != ShowingFilterName);
    }
}

} // namespace ct
