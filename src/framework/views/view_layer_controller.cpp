/*
 * Keeps one layer's open views, together with the records that lead back through them. PushView
 * and ChangeView first build a hidden view, then write history, and last hand the view to Open,
 * which stacks, orders and shows it. PopView closes the newest view and drops a Push record from
 * the history's end, whereas a Change record stays for GoBackHistory, which reopens the view that
 * was replaced. The two stacks are therefore not parallel, and no index of one fits the other.
 */
#include "framework/views/view_layer_controller.h"

#include "engine/base/fault.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {

// The view stays hidden, and so runs no hook, until Open has put it on the stack.
Ref<BaseView> ViewLayerController::Build(const std::string& prefabPath)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    // "UIGenerated/Shop/Shop" gives "Shop".
    const std::string name = prefabPath.substr(prefabPath.rfind('/') + 1);
    if (!Templates::Has(name))
        return nullptr;
    const Ref<Node> root = Templates::InstantiateHidden(name, GetNode());
    const Ref<BaseView> view = root->GetOrAdd<BaseView>();
    if (view->ViewName.empty())
        view->ViewName = name;
    view->PrefabPath = prefabPath;
    view->ViewLayer = ViewLayer;
    return view;
}

Ref<BaseView> ViewLayerController::Open(Ref<BaseView> view)
{
    viewStack.push_back(view);
    UpdateLayerOrder();
    view->SetActive(true);
    return view;
}

Ref<BaseView> ViewLayerController::PushView(const std::string& prefabPath)
{
    const Ref<BaseView> view = Build(prefabPath);
    if (!view)
        return nullptr;
    historyViewStack.push_back({VIEW_ACTION_TYPE::Push, prefabPath, ""});
    return Open(view);
}

Ref<BaseView> ViewLayerController::ChangeView(const std::string& prefabPath)
{
    // Built before the old view is popped, so a missing template leaves that one open.
    const Ref<BaseView> view = Build(prefabPath);
    if (!view)
        return nullptr;
    // After a push of A, a change to B pops A along with its Push record, then adds {Change, B,
    // A}: one record remains. On an empty layer PopView answers "", which becomes OldView.
    RecordChange(view->PrefabPath, PopView());
    return Open(view);
}

std::string ViewLayerController::PopView()
{
    if (viewStack.empty()) {
        Log::Error("[PopView] - Not exist view to pop!!!");
        return "";
    }
    const Ref<BaseView> view = viewStack.back();
    viewStack.pop_back();
    if (!historyViewStack.empty() && historyViewStack.back().Action == VIEW_ACTION_TYPE::Push)
        historyViewStack.pop_back();
    view->GetNode()->Destroy();
    return view->PrefabPath;
}

void ViewLayerController::RemoveView(const BaseView& view)
{
    // Compares by identity, since one template can be open more than once.
    if (std::erase_if(viewStack, [&](const Ref<BaseView>& open) { return open.Get() == &view; }) == 0)
        return;
    const auto record = std::find_if(historyViewStack.rbegin(), historyViewStack.rend(),
        [&](const HistoryView& entry) { return entry.NewView == view.PrefabPath; });
    // A reverse iterator's base lies one element past it, so it steps on first: for the newest
    // record this gives end() - 1.
    if (record != historyViewStack.rend() && record->Action == VIEW_ACTION_TYPE::Push)
        historyViewStack.erase(std::next(record).base());
    view.GetNode()->Destroy();
}

// A view whose node was destroyed behind the layer's back must not block the stack.
void ViewLayerController::OnChildrenChanged()
{
    std::erase_if(
        viewStack, [this](const Ref<BaseView>& view) { return !view || !view->GetNode()->IsInside(GetNode()); });
}

// A change back to a view that an earlier change replaced cancels everything since then.
void ViewLayerController::RecordChange(const std::string& newView, const std::string& oldView)
{
    // With the changes A to B and B to C on record, a change to A matches the first of them at
    // distance 1, so 1 + 1 = 2 records go.
    const auto loop = std::find_if(historyViewStack.rbegin(), historyViewStack.rend(),
        [&](const HistoryView& entry) { return entry.OldView == newView; });
    if (loop == historyViewStack.rend())
        historyViewStack.push_back({VIEW_ACTION_TYPE::Change, newView, oldView});
    else
        RemoveLastHistory(loop - historyViewStack.rbegin() + 1);
}

void ViewLayerController::RemoveLastHistory(size_t count)
{
    // The minimum keeps the unsigned subtraction from wrapping to a huge size.
    historyViewStack.resize(historyViewStack.size() - std::min(count, historyViewStack.size()));
}

bool ViewLayerController::GoBackHistory()
{
    const bool hasRecord = !historyViewStack.empty();
    if (hasRecord && historyViewStack.back().Action == VIEW_ACTION_TYPE::Change) {
        // A copy, because ChangeView edits the history while it still uses this path.
        const std::string replaced = historyViewStack.back().OldView;
        // A change on an empty layer replaced nothing, so undoing it only closes.
        if (!ChangeView(replaced))
            PopView();
        RemoveLastHistory(2);
    } else {
        // Also runs without any record: the top view closes, yet the answer is false.
        PopView();
    }
    return hasRecord;
}

void ViewLayerController::ClearAllView()
{
    historyViewStack.clear();
    while (HasView())
        PopView();
}

Ref<BaseView> ViewLayerController::FindViewByName(std::string_view viewName) const
{
    const auto found = std::find_if(
        viewStack.rbegin(), viewStack.rend(), [&](const Ref<BaseView>& view) { return view->ViewName == viewName; });
    return found == viewStack.rend() ? nullptr : *found;
}

std::string ViewLayerController::GetTopViewName() const
{
    return HasView() ? viewStack.front()->ViewName : "";
}

void ViewLayerController::SendEvent(std::string_view message, const Payload& eventData) const
{
    for (auto view = viewStack.rbegin(); view != viewStack.rend(); ++view)
        ViewManager::SendEvent((*view)->ViewName, message, eventData);
}

bool ViewLayerController::CheckHasViewAndProcessBackKey()
{
    const auto top = std::find_if(
        viewStack.rbegin(), viewStack.rend(), [](const Ref<BaseView>& view) { return view->TakesBackKey; });
    if (top == viewStack.rend() || !(*top)->IsActiveAndEnabled())
        return false;
    const Ref<BaseView> view = *top;
    // The key counts as used even when the button is missing or inactive, so no further layer gets
    // it.
    if (view->BackKeyButton && view->BackKeyButton->IsActiveAndEnabled())
        Guarded(view, [&] { view->OnBackKey(); });
    return true;
}

// Gives the canvases rising orders, oldest view first. POPUP has the value 3 and starts at 3000;
// if that view reaches 3040, the next one gets 3100. A view without a canvas takes up no order.
void ViewLayerController::UpdateLayerOrder()
{
    constexpr int kLayerSpacing = 1000;
    constexpr int kViewSpacing = 100;
    int order = static_cast<int>(ViewLayer) * kLayerSpacing;
    int highest = -1;
    for (const Ref<BaseView>& view : viewStack) {
        while (order <= highest)
            order += kViewSpacing;
        if (const Ref<Canvas> canvas = view->Get<Canvas>()) {
            canvas->Order = order;
            highest = canvas->HighestOrder();
        }
    }
}

} // namespace ct
