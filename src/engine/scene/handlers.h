#pragma once

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace ct {

/// What a control does when it is used: an ordered list that may be edited while it is being called.
/// First come the handlers that its template names, then those added in code. A copy shares the list.
///
/// "Close" calls that handler on the nearest component at or above the control that lists it in HANDLERS.
/// "Pick(2)" passes an argument, "Tabs.Open" names the node, and ";" separates several.
class Handlers {
public:
    Handlers();

    void Declare(Ref<Node> control, std::string declaration);
    Ref<Node> Control() const { return list->control; }
    const std::string& Declaration() const { return list->declaration; }

    void Add(Ref<Object> owner, std::function<void()> callback) { list->added.Connect(owner, std::move(callback)); }
    void Remove(const Object* owner) { list->added.Disconnect(owner); }

    /// `value` (a slider's, a field's) goes to the named handlers that take an argument and were given none.
    void Invoke(std::string_view value = "") const;

    /// The named handlers that cannot be found from where the control is now.
    std::vector<std::string> Unresolved() const;

private:
    struct List {
        Ref<Node> control;
        std::string declaration;
        Signal<> added;
    };

    std::shared_ptr<List> list;
};

/// Calls the handler of that name on every component of the node that lists it. False if none does.
bool SendMessage(Node& node, std::string_view handler, std::string_view argument = "");

} // namespace ct
