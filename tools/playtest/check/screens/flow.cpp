/*
 * Checks that the names by which templates, the view flow and the code refer to each other lead
 * somewhere. It works on the loaded data alone and opens no view. FlowCheck comes from three
 * sides: the flow's own nodes, the handlers written in template attributes, and the calls found in
 * the source text. Each ends in RequireTemplate or RequireAction, which report a name that leads
 * nowhere. CheckControllers does the same for asset references.
 */
#include "engine/base/strings.h"
#include "engine/templates/component_type.h"
#include "playtest/check/screens/scan.h"

#include <algorithm>

namespace ct::check {
namespace {

// The flow knows a view by its ViewName if it has one, and otherwise by the template's name.
// Opening a view goes by the template's name instead, so the two must not be mixed up.
std::string ViewNameOf(const std::string& name, const Element& root)
{
    return root.Find("ViewName") ? root.Value("ViewName") : name;
}

// Its three public checks only read the screens and append problems, so they do not depend on each
// other's order.
class FlowCheck {
public:
    FlowCheck(const Screens& screens, Problems& problems)
        : screens(screens)
        , problems(problems)
    {
    }

    void CheckGraph()
    {
        RequireTemplate("the flow's start", screens.Flow.StartViewNode);
        for (const ViewNode& view : screens.Flow.ViewNodes) {
            // RequireTemplate would not do here, because a ViewName need not be the name of a
            // template.
            const auto isNamedSo
                = [&](const auto& entry) { return ViewNameOf(entry.first, entry.second) == view.View; };
            if (std::ranges::none_of(screens.Templates, isNamedSo))
                problems.push_back(fmt::format("the flow has actions for {}, which is no view", view.View));
            for (const ViewActionNode& action : view.ViewActions)
                CheckAction(view, action);
        }
    }

    void CheckTemplates()
    {
        for (const auto& [name, root] : screens.Templates) {
            // Actions in a view must belong to that view. Other templates get an empty name, since
            // they can be put into different views.
            const std::string view = root.tag == "view" ? ViewNameOf(name, root) : "";
            Walk(root, [&](const Element& element) {
                for (const Element::Attribute& attribute : element.attributes)
                    CheckHandlers(element.source, view, attribute.value);
            });
        }
    }

    void CheckSources()
    {
        // The first literal is the name of the template to open. FindCalls returns no call without
        // a literal, so there is one to read.
        for (const std::string_view opener : {"PushView", "ChangeView"}) {
            for (const Call& call : FindCalls(screens, opener))
                RequireTemplate(call.Place, call.Literals[0]);
        }
        for (const Call& call : FindCalls(screens, "Action")) {
            // With two literals the first is the view and the second the action. Action("a") is
            // looked up in the views of the class that calls it, while Action("a", x) is passed
            // over, since the text does not tell what x is.
            if (call.Literals.size() == 2) {
                RequireAction(call.Place, call.Literals[0], call.Literals[1]);
            } else if (!call.HasMore) {
                // If several views use the class, each of them must offer the action.
                for (const std::string& view : ViewsOfClass(call.OwnClass))
                    RequireAction(call.Place, view, call.Literals[0]);
            }
        }
    }

private:
    void CheckAction(const ViewNode& view, const ViewActionNode& action)
    {
        if (action.OpensView())
            RequireTemplate(action.Source, action.View);
        if (!action.NextAction.empty())
            RequireAction(action.Source, view.View, action.NextAction);
        // Compares addresses: when the lookup by name returns another node, that name was taken
        // earlier. This needs a reference to the node in the list, not a copy. The chain is
        // followed only for the node that the lookup finds.
        if (view.GetViewActionNode(action.ActionName) != &action)
            problems.push_back(fmt::format("{}: {} has {} already", action.Source, view.View, action.ActionName));
        else if (view.ChainFrom(action.ActionName).Loops)
            problems.push_back(fmt::format("{}: the chain of {} loops", action.Source, action.ActionName));
    }

    void CheckHandlers(const std::string& place, const std::string& view, std::string_view declaration)
    {
        constexpr std::string_view kOpening = "Action(";
        for (const std::string& part : Split(declaration, ';')) {
            const std::string_view handler = Trim(part);
            // Attribute values of any other form are ignored. "Action(Close)" has 13 characters,
            // the opening takes 7 and the bracket 1, which leaves the 5 of "Close".
            if (handler.starts_with(kOpening) && handler.ends_with(')'))
                RequireAction(place, view, handler.substr(kOpening.size(), handler.size() - kOpening.size() - 1));
        }
    }

    /// A single empty name when no view has that class.
    std::vector<std::string> ViewsOfClass(std::string_view viewClass) const
    {
        std::vector<std::string> views;
        for (const auto& [name, root] : screens.Templates) {
            // The attribute can name several components, so it is compared word by word: a class
            // whose name is only part of another does not match.
            if (root.tag == "view" && std::ranges::count(Words(root.Value("component")), viewClass) > 0)
                views.push_back(ViewNameOf(name, root));
        }
        // The empty name makes RequireAction accept the action from any view, where an empty list
        // would skip the check altogether.
        if (views.empty())
            views.emplace_back();
        return views;
    }

    void RequireTemplate(std::string_view place, std::string_view name)
    {
        if (!screens.Templates.contains(name))
            problems.push_back(fmt::format("{}: no view \"{}\"", place, name));
    }

    /// Where it is not known which view fires the action, any will do.
    void RequireAction(std::string_view place, std::string_view view, std::string_view action)
    {
        const auto offers = [&](const ViewNode& node) {
            return (view.empty() || node.View == view) && node.GetViewActionNode(action);
        };
        if (std::ranges::none_of(screens.Flow.ViewNodes, offers))
            problems.push_back(fmt::format("{}: no action {} for {}", place, action, view.empty() ? "any view" : view));
    }

    const Screens& screens;
    Problems& problems;
};

} // namespace

void CheckFlow(const Screens& screens, Problems& problems)
{
    FlowCheck check(screens, problems);
    check.CheckGraph();
    check.CheckTemplates();
    check.CheckSources();
}

void CheckControllers(const Screens& screens, Problems& problems)
{
    for (const auto& [name, root] : screens.Templates) {
        Walk(root, [&](const Element& element) {
            // Kept in a variable for the whole loop, because the words are string views and may
            // point into it.
            const std::string references = element.Value("AssetReferences");
            for (const std::string_view word : Words(references)) {
                // A reference may name either a template or a component type.
                if (!screens.Templates.contains(word) && !ComponentType::Named(word))
                    problems.push_back(fmt::format("{}: no controller {}", element.source, word));
            }
        });
    }
}

} // namespace ct::check
