/*
 * Switches tabs on a button's click or a call to SetActiveTab: the objects of all tabs are hidden,
 * the chosen tab's are shown, and the callbacks hear of it. LastActiveTabName lets a repeated
 * request for the same tab be skipped unless it is forced.
 */
#include "framework/views/tab_switcher.h"

#include "engine/templates/component_type.h"
#include "engine/ui/widgets/toggle.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(TabSwitcher, Component)

void TabSwitcherData::SetObjectList(const std::vector<Ref<Node>>& list, bool isActive)
{
    for (const Ref<Node>& object : list) {
        if (object)
            object->SetActive(isActive);
    }
}

void TabSwitcherData::SetActiveObject(const std::vector<Ref<Node>>& fullObjectList) const
{
    SetObjectList(fullObjectList, false);
    SetObjectList(ActiveObjectList, true);
}

void TabSwitcher::OnCreated()
{
    for (const TabSwitcherData& tab : TabSwitcherList) {
        // The name is copied into the handler, which therefore does not depend on where the tab
        // lies in the list.
        if (tab.TabButton)
            tab.TabButton->OnClick.Add(this, [this, name = tab.TabName] { SetActiveTab(name); });
    }
}

void TabSwitcher::SetActiveTab(KeyName tabName, bool isForce, bool isSilent)
{
    const std::string name(tabName.View());
    if (name == LastActiveTabName && !isForce)
        return;
    const auto chosen = std::ranges::find(TabSwitcherList, name, &TabSwitcherData::TabName);
    // A name that no tab has changes no objects, but is still remembered and sent to the
    // callbacks.
    if (chosen != TabSwitcherList.end()) {
        for (const TabSwitcherData& tab : TabSwitcherList) {
            TabSwitcherData::SetObjectList(tab.ActiveObjectList, false);
            // Compares addresses, so if two tabs share a name only the first is switched on.
            if (const Ref<Toggle> look = tab.TabButton ? tab.TabButton->Get<Toggle>() : nullptr)
                look->SetOn(&tab == &*chosen);
        }
        // Must follow the loop: if A lists x and y, and B lists y and z, choosing B hides all
        // three and then shows y and z.
        chosen->SetActiveObject(FullObjectList);
    }
    // Set before the callbacks run, so one that asks for this tab again without force returns at
    // once.
    LastActiveTabName = name;
    callBackWhenSwitch.Emit(name, isSilent);
}

void TabSwitcher::AddCallback(Ref<Object> owner, std::function<void(const std::string&, bool)> callback)
{
    callBackWhenSwitch.Connect(owner, std::move(callback));
}

} // namespace ct
