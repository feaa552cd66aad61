#pragma once

#include "framework/views/base_view.h"

namespace ct {

/// Explains the merge board and the development of dishes, a page at a time.
class GuideBookView : public BaseView {
public:
    Ref<Node> ObjNext;
    Ref<Node> ObjGotIt;
    Ref<Node> ObjClose;
    std::vector<Ref<Node>> ObjPages;
    FIELDS(ObjNext, ObjGotIt, ObjClose, ObjPages)

    void OnclickNext();
    void OnclickClose();
    HANDLERS(OnclickNext, OnclickClose)

    void OnBackKey() override { OnclickClose(); }

private:
    enum class GuideType { Storage, Develop };

    void OnCreated() override;
    const std::vector<size_t>& PageNumbers() const;
    void ShowPage();

    GuideType type = GuideType::Storage;
    size_t indexList = 0;
    std::vector<size_t> indexPageStorageList{2, 3, 4, 5};
    std::vector<size_t> indexPageDevelopList{4, 5};
};

} // namespace ct
