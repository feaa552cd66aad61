#pragma once

#include "engine/base/signal.h"
#include "engine/ui/widgets/button.h"
#include "framework/key_name.h"

namespace ct {

struct TabSwitcherData {
    std::string TabName;
    OptionalRef<Button> TabButton;
    std::vector<Ref<Node>> ActiveObjectList;
    FIELDS(TabName, TabButton, ActiveObjectList)

    static void SetObjectList(const std::vector<Ref<Node>>& list, bool isActive);
    /// Hides all those, then shows this tab's own.
    void SetActiveObject(const std::vector<Ref<Node>>& fullObjectList) const;
};

/// Shows the objects of one tab and hides those of the others.
class TabSwitcher : public Component {
public:
    /// Hidden at every switch, besides the objects that the tabs list.
    std::vector<Ref<Node>> FullObjectList;
    std::vector<TabSwitcherData> TabSwitcherList;
    std::string DefaultTabName;
    FIELDS(FullObjectList, TabSwitcherList, DefaultTabName)

    std::string LastActiveTabName;

    /// `isSilent` is only passed on: it tells the listeners that code, not the player, made the switch.
    void SetActiveTab(KeyName tabName, bool isForce = false, bool isSilent = false);
    void SetActiveTabDefault(bool isSilent = false) { SetActiveTab(DefaultTabName, false, isSilent); }
    void AddCallback(Ref<Object> owner, std::function<void(const std::string& tabName, bool isSilent)> callback);

private:
    void OnCreated() override;

    Signal<const std::string&, bool> callBackWhenSwitch;
};

} // namespace ct
