/*
 * Declares the popup for a single mail, which holds the mail's id rather than a pointer, since
 * pointers into the mailbox do not outlast a change to it.
 */
#pragma once

#include "common/resources/resource_hint_ui.h"
#include "engine/ui/widgets/label.h"
#include "framework/views/base_view.h"

namespace ct {

struct UserEmailData;

/// One mail, with what it brings.
class DialogUserEmailDetailView : public BaseView {
public:
    void OnBackKey() override { OnBtnClose(); }

private:
    void OnStart() override;
    void OnBtnCollect();
    void OnBtnClose();
    HANDLERS(OnBtnCollect, OnBtnClose)

    const UserEmailData* Mail() const;
    void LoadingUI();

    Ref<Label> TxtFrom;
    Ref<Label> TxtContent;
    Ref<Node> ObjGroupCollection;
    Ref<Node> ObjBtnCollect;
    Ref<Node> ObjBtnCollected;
    Ref<ResourceHintUI> PrefabAttachment;
    FIELDS(TxtFrom, TxtContent, ObjGroupCollection, ObjBtnCollect, ObjBtnCollected, PrefabAttachment)

    std::string emailID;
    // The attachment cells cloned from PrefabAttachment, kept so that the next LoadingUI can
    // destroy them.
    std::vector<Ref<Node>> cacheList;
};

} // namespace ct
