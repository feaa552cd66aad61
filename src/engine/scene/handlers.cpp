/*
 * Calls the handlers that a control's declaration names, then the callbacks added in code. The
 * declaration is kept as text and parsed at each use, and a receiver is looked up just before its
 * call, so moving the control or changing components changes who answers. SendMessage uses the
 * same lookup by name, but stays on one node and does not climb.
 */
#include "engine/scene/handlers.h"

#include "engine/base/strings.h"
#include "engine/templates/component_type.h"

namespace ct {
namespace {

/// One "Target.Handler(argument)" of a declaration.
struct Call {
    std::string target;
    std::string handler;
    std::optional<std::string> argument;
};

// "Tabs.Pick(2); Close" gives target Tabs, handler Pick, argument 2, and then handler Close with
// neither target nor argument. The argument is cut off before the dot is sought, so the dot in
// "Pick(1.5)" does not start a target. Empty parentheses give an empty argument, which still takes
// precedence over the control's value.
std::vector<Call> ParseCalls(std::string_view declaration)
{
    std::vector<Call> calls;
    for (const std::string& entry : Split(declaration, ';')) {
        std::string_view text = Trim(entry);
        if (text.empty())
            continue;
        Call& call = calls.emplace_back();
        if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
            call.argument = text.substr(open + 1, text.size() - open - 2);
            text = text.substr(0, open);
        }
        if (const size_t dot = text.find('.'); dot != text.npos) {
            call.target = text.substr(0, dot);
            text.remove_prefix(dot + 1);
        }
        call.handler = text;
    }
    return calls;
}

const HandlerInfo* FindHandler(const Component& component, std::string_view name)
{
    const ComponentType* type = ComponentType::Of(component);
    return type ? type->FindHandler(name) : nullptr;
}

// A named target is where the search starts, not where it ends: its ancestors are tried too. On
// one node the first component with the handler wins.
Component* FindReceiver(Node& control, const Call& call)
{
    const Ref<Node> first = call.target.empty() ? Ref(control) : FindNearby(control, call.target);
    for (Ref<Node> node = first; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (FindHandler(*component, call.handler))
                return component.get();
        }
    }
    return nullptr;
}

} // namespace

Handlers::Handlers()
    : list(std::make_shared<List>())
{
}

void Handlers::Declare(Ref<Node> control, std::string declaration)
{
    list->control = control;
    list->declaration = std::move(declaration);
}

void Handlers::Invoke(std::string_view value) const
{
    // A handler may destroy the control, or replace this list.
    const std::shared_ptr<List> held = list;
    // Copied because the view may point into text that a handler changes or frees.
    const std::string heldValue(value);
    for (const Call& call : ParseCalls(held->declaration)) {
        // Without the control there is nowhere to search from, so the remaining named handlers are
        // dropped. The callbacks added in code still run.
        if (!held->control)
            break;
        Guarded(held->control, [&] {
            Component* const receiver = FindReceiver(*held->control, call);
            if (!receiver)
                throw FaultError("no component has the handler " + call.handler);
            FindHandler(*receiver, call.handler)->call(*receiver, call.argument.value_or(heldValue), *held->control);
        });
    }
    held->added.Emit();
}

std::vector<std::string> Handlers::Unresolved() const
{
    std::vector<std::string> names;
    for (const Call& call : ParseCalls(list->declaration)) {
        if (list->control && !FindReceiver(*list->control, call))
            names.push_back(call.handler);
    }
    return names;
}

bool SendMessage(Node& node, std::string_view handler, std::string_view argument)
{
    bool received = false;
    // Walks by index and asks again in each round, because a handler may add components or destroy
    // the node.
    for (size_t i = 0; i < node.Components().size() && node.IsAlive(); ++i) {
        Component& component = *node.Components()[i];
        if (const HandlerInfo* info = FindHandler(component, handler)) {
            received = true;
            Guarded(&component, [&] { info->call(component, argument, node); });
        }
    }
    return received;
}

} // namespace ct
