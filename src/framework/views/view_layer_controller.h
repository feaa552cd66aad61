#pragma once

#include "framework/views/base_view.h"

namespace ct {

/// One layer's stack of open views, the history that going back undoes, and their draw order.
class ViewLayerController : public Component {
public:
    VIEW_LAYER ViewLayer = VIEW_LAYER::BASE;

    /// Without a template at that path, both change nothing and answer empty.
    Ref<BaseView> PushView(const std::string& prefabPath);
    Ref<BaseView> ChangeView(const std::string& prefabPath);
    /// Answers the closed view's path.
    std::string PopView();
    /// Closes a view that need not be the top one.
    void RemoveView(const BaseView& view);
    /// Whether there was a record to undo.
    bool GoBackHistory();
    void ClearAllView();

    /// Oldest first.
    const std::vector<Ref<BaseView>>& Views() const { return viewStack; }
    int32_t Count() const { return static_cast<int32_t>(viewStack.size()); }
    bool HasView() const { return !viewStack.empty(); }
    Ref<BaseView> FindViewByName(std::string_view viewName) const;
    /// The name of the *oldest* view.
    std::string GetTopViewName() const;

    void SendEvent(std::string_view message, const Payload& eventData) const;
    /// Whether this layer used up the key.
    bool CheckHasViewAndProcessBackKey();

    void UpdateLayerOrder();

private:
    struct HistoryView {
        VIEW_ACTION_TYPE Action;
        std::string NewView;
        std::string OldView;
    };

    void OnChildrenChanged() override;
    Ref<BaseView> Build(const std::string& prefabPath);
    Ref<BaseView> Open(Ref<BaseView> view);
    void RecordChange(const std::string& newView, const std::string& oldView);
    void RemoveLastHistory(size_t count);

    std::vector<Ref<BaseView>> viewStack;
    std::vector<HistoryView> historyViewStack;
};

} // namespace ct
