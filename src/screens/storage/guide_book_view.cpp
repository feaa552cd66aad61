/*
 * Leads through the guide's pages along one of two lists of page numbers, chosen by the session
 * that opened it. OnclickNext moves the position in the list, and ShowPage turns it into the
 * visible page and button.
 */
#include "screens/storage/guide_book_view.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"

namespace ct {

REGISTER_COMPONENT(GuideBookView, BaseView)

void GuideBookView::OnCreated()
{
    ObjClose->SetActive(false);
    DataController::ClearSession(SESSION_TYPE::GUIDE_BOOK_FROM_STORAGE);
    if (DataController::HasSession(SESSION_TYPE::GUIDE_BOOK_FROM_DEVELOP)) {
        // The mark is used up here, so the next opening without it shows the storage pages.
        DataController::ClearSession(SESSION_TYPE::GUIDE_BOOK_FROM_DEVELOP);
        type = GuideType::Develop;
    }
    ShowPage();
}

const std::vector<size_t>& GuideBookView::PageNumbers() const
{
    return type == GuideType::Storage ? indexPageStorageList : indexPageDevelopList;
}

void GuideBookView::ShowPage()
{
    const size_t number = PageNumbers()[indexList];
    // Page numbers count from 1: number 2 shows ObjPages[1].
    for (size_t index = 0; index < ObjPages.size(); ++index)
        ObjPages[index]->SetActive(index + 1 == number);
    // The last page of the whole book decides the button, so each list should end with that page's
    // number.
    ObjGotIt->SetActive(number == ObjPages.size());
    ObjNext->SetActive(number != ObjPages.size());
}

void GuideBookView::OnclickNext()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Stops at the list's end: with two pages, position 1 stays 1.
    indexList = std::min(indexList + 1, PageNumbers().size() - 1);
    ShowPage();
}

void GuideBookView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    CloseSelf();
}

} // namespace ct
