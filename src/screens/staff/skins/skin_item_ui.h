#pragma once

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

class BaseView;

/// One outfit in a list.
class SkinItemUI : public Component {
public:
    Ref<Image> ImgSkin;
    Ref<Node> ObjSelect;
    Ref<Node> ObjFragment;
    Ref<Label> TxtServiceRating; ///< The fragments needed.
    Ref<Label> TxtServiceGreen; ///< The fragments held, when they are enough and when they are not.
    Ref<Label> TxtServiceRed;
    Ref<Node> ObjLock;
    FIELDS(ImgSkin, ObjSelect, ObjFragment, TxtServiceRating, TxtServiceGreen, TxtServiceRed, ObjLock)

    std::string SkinName;

    void InitData(const std::string& skinName, bool select, int32_t fragment, int32_t required);
    /// Opens the outfit's own popup over the view.
    void OpenInfo(BaseView& view) const;
};

} // namespace ct
