#pragma once

#include "framework/views/base_view.h"

namespace ct {

/// A small dialog, which closes with a sound whether by its button or by the back key.
class DialogView : public BaseView {
public:
    void OnClickClose();
    void OnBackKey() override { OnClickClose(); }
    HANDLERS(OnClickClose)

protected:
    static void PlayClick();
    /// Runs an action that leads to a screen with tabs.
    void OpenTab(std::string_view tabName, const std::string& actionName);
};

} // namespace ct
