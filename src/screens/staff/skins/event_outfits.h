#pragma once

#include "data/enums/events.h"
#include "framework/views/base_view.h"
#include "screens/staff/cell_pool.h"
#include "screens/staff/skins/skin_item_ui.h"

namespace ct {

/// The events that have outfits among their milestones.
std::vector<EventNameType> EventsWithOutfits();

/// An event's collection on the staff screen's outfit tab.
class GroupSkinUI : public Component {
public:
    Ref<Label> TxtTitle;
    Ref<Label> TxtOwned;
    Ref<Label> TxtOutfitDes;
    Ref<Image> ImgOutfit;
    FIELDS(TxtTitle, TxtOwned, TxtOutfitDes, ImgOutfit)

    void InitData(EventNameType type);
    void OnClickDetail();
    HANDLERS(OnClickDetail)

private:
    EventNameType eventType = EventNameType::Unknown;
};

/// The outfits of one event. It is told which by a "SKIN_DETAIL" event with an EventNameType.
class PopupSkinDetailView : public BaseView {
public:
    Ref<Label> TxtTitle;
    Ref<Label> TxtSkinDes;
    Ref<Image> ImgSkin;
    Ref<SkinItemUI> PrefabSkinItemUI;
    FIELDS(TxtTitle, TxtSkinDes, ImgSkin, PrefabSkinItemUI)

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBackKey() override { OnclickClose(); }

    void OnClickItem(Ref<SkinItemUI> skinItem) { skinItem->OpenInfo(*this); }
    void OnclickClose();
    HANDLERS(OnClickItem, OnclickClose)

private:
    CellPool<SkinItemUI> cells;
};

} // namespace ct
