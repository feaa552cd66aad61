#pragma once

#include "framework/views/base_view.h"

namespace ct {

class TextInput;

/// Lets the player name the restaurant. The tutorial waits for it, so there is no other way out.
class PopupGiveNameView : public BaseView {
public:
    /// In characters. The field itself cuts what is typed or pasted beyond it.
    static constexpr int32_t NameMaxLenght = 24;

    Ref<TextInput> InputFeild;
    FIELDS(InputFeild)

    void OnclickDecide();
    HANDLERS(OnclickDecide)

private:
    void OnCreated() override;
};

} // namespace ct
