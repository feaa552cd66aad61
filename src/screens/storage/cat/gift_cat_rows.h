#pragma once

#include "data/general_resource_data.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

struct CatChatData;

/// One thing that the cat said.
class GiftCatChat : public Component {
public:
    Ref<Label> TxtChatInfo;
    Ref<Label> TxtTime;
    Ref<Image> ImgFound;
    FIELDS(TxtChatInfo, TxtTime, ImgFound)

    void Fill(CatChatData& chat);
};

/// One kind of thing in the cat's basket.
class GiftCatReward : public Component {
public:
    Ref<Image> ImgItem;
    Ref<Label> TxtValue;
    FIELDS(ImgItem, TxtValue)

    void Fill(std::string& code);
    const GeneralResourceData& Reward() const { return reward; }

    void OnclickHint();
    HANDLERS(OnclickHint)

private:
    GeneralResourceData reward;
};

} // namespace ct
