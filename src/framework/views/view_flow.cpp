/*
 * Builds a map of views and the actions that each one offers from XML files. Load merges the files
 * of a folder one after another, Merge gathers the actions under their view's name, and ReadAction
 * checks and converts each action element. ChainFrom then follows an action to its successors
 * within the same view.
 */
#include "framework/views/view_flow.h"

#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/templates/element.h"
#include "engine/templates/from_text.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {
namespace {

struct ActionTag {
    std::string_view name;
    VIEW_ACTION_TYPE type;
    // Applies to the tags that name no layer of their own; of these, only "popup" does.
    VIEW_LAYER layer = VIEW_LAYER::MAIN;
};

constexpr ActionTag kActionTags[] = {
    {"popup", VIEW_ACTION_TYPE::Push, VIEW_LAYER::POPUP},
    {"push", VIEW_ACTION_TYPE::Push},
    {"change", VIEW_ACTION_TYPE::Change},
    {"pop", VIEW_ACTION_TYPE::Pop},
    {"back", VIEW_ACTION_TYPE::GoBackHistory},
    {"clear", VIEW_ACTION_TYPE::ClearAllView},
};

// Works on a copy, because Take removes each attribute that it reads. Whatever remains at the end
// is unknown and makes the action invalid.
std::optional<ViewActionNode> ReadAction(Element element)
{
    const auto* tag = std::ranges::find(kActionTags, element.tag, &ActionTag::name);
    if (tag == std::end(kActionTags))
        return std::nullopt;
    ViewActionNode action{
        element.Take("on"), tag->type, tag->layer, element.Take("view"), element.Take("then"), element.source};
    // An explicit layer overrides the tag's own, and one that cannot be read rejects the whole
    // action.
    if (element.Find("layer") && !FromText(element.Take("layer"), action.ViewLayer))
        return std::nullopt;
    // A misspelt attribute such as "veiw" is still there at this point, so the action is refused
    // rather than half read.
    if (action.ActionName.empty() || !element.attributes.empty() || !element.children.empty())
        return std::nullopt;
    return action;
}

} // namespace

const ViewActionNode* ViewNode::GetViewActionNode(std::string_view actionName) const
{
    // The first action of a name wins, so a file merged later cannot replace one from an earlier
    // file.
    const auto found = std::ranges::find(ViewActions, actionName, &ViewActionNode::ActionName);
    return found == ViewActions.end() ? nullptr : &*found;
}

const ViewActionNode* ViewNode::NextActionPort(const ViewActionNode& action) const
{
    // An action without "then" has an empty NextAction. ReadAction admits no empty names, so for
    // views read from files the look-up gives null and the chain ends.
    return GetViewActionNode(action.NextAction);
}

ViewNode::Chain ViewNode::ChainFrom(std::string_view actionName) const
{
    Chain chain;
    for (const ViewActionNode* step = GetViewActionNode(actionName); step; step = NextActionPort(*step)) {
        // If A leads to B and B back to A, the steps are A and B and Loops is true. Without this
        // check the walk would never end.
        chain.Loops = std::ranges::find(chain.Steps, step) != chain.Steps.end();
        if (chain.Loops)
            break;
        chain.Steps.push_back(step);
    }
    return chain;
}

ViewFlowData ViewFlowData::Load(std::string_view folder)
{
    ViewFlowData flow;
    // The last file in the list that has a "start" attribute decides the StartViewNode.
    for (const std::string& key : Assets::List(folder, ".xml"))
        Guarded(nullptr, [&] { flow.Merge(Element::FromAsset(key)); });
    return flow;
}

void ViewFlowData::Merge(const Element& flow)
{
    if (const std::string* start = flow.Find("start"))
        StartViewNode = *start;
    for (const Element& view : flow.children) {
        const std::string names = view.Value("name");
        if (view.tag != "view" || names.empty())
            Faults::Report("{}: expected <view name=\"...\">", view.source);
        // One element may name several views: "Home Shop" gives both of them each of its actions.
        for (const std::string_view name : Words(names)) {
            // A view that an earlier file or element named is extended, not replaced.
            if (!GetViewDataByName(name))
                ViewNodes.push_back({.View = std::string(name)});
            // Looked up only after the push_back, which may have moved the nodes. The name is sure
            // to be found by now.
            ViewNode& node = *std::ranges::find(ViewNodes, name, &ViewNode::View);
            for (const Element& line : view.children) {
                if (std::optional<ViewActionNode> action = ReadAction(line))
                    node.ViewActions.push_back(std::move(*action));
                else
                    Faults::Report("{}: this <{}> is no valid action", line.source, line.tag);
            }
        }
    }
}

const ViewNode* ViewFlowData::GetViewDataByName(std::string_view viewName) const
{
    const auto found = std::ranges::find(ViewNodes, viewName, &ViewNode::View);
    // The pointer holds only until a node is added, since that may move the others.
    return found == ViewNodes.end() ? nullptr : &*found;
}

bool ViewFlowData::AddViewNode(ViewNode node)
{
    // Unlike Merge, this does not extend a view: an empty or already used name is refused and the
    // flow stays unchanged.
    if (node.View.empty() || GetViewDataByName(node.View))
        return false;
    Log::Info("Add node = {} to ViewFlowData", node.View);
    ViewNodes.push_back(std::move(node));
    return true;
}

} // namespace ct
