/*
 * Reads the live node tree and answers what a script may name, see or tap. FindAll resolves a path
 * from the roots down and sorts its matches by canvas, and Find chooses among them with
 * ReachablePlace, which hit-tests points on the rectangle that RectOf gives. The same rectangle
 * serves the scroll window, the button list and the dump. Nothing is kept between calls, so an
 * answer holds only until the game moves on.
 */
#include "playtest/sight.h"

#include "engine/base/strings.h"
#include "engine/scene/node_tree.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/views/base_view.h"

#include <fmt/format.h>

#include <algorithm>

namespace ct::Sight {
namespace {

bool IsShown(const Node& node)
{
    return node.IsActiveInHierarchy() && !node.IsDoomed();
}

void CollectNamed(const std::vector<Node*>& nodes, std::string_view name, std::vector<Ref<Node>>& found)
{
    for (Node* node : nodes) {
        if (!node->IsActiveSelf())
            continue;
        if (node->Name == name && IsShown(*node))
            found.push_back(node);
        // A match does not end the descent, so a node of the same name inside it is found as well.
        CollectNamed(node->Children(), name, found);
    }
}

/// The sorting order of its canvas; below 0 in the world.
int Height(const Node* node)
{
    const Ref<Canvas> canvas = node->GetInParents<Canvas>();
    return canvas ? canvas->SortingOrder() : -1;
}

void Dump(const Node& node, int depth, std::string& text)
{
    if (!node.IsActiveSelf())
        return;
    const Ref<Label> label = node.Get<Label>();
    // A node with neither name nor label gets no line and adds no indent, since isListed counts as
    // 0 or 1 in the depth passed on below.
    const bool isListed = !node.Name.empty() || label;
    if (isListed) {
        const Rect rect = RectOf(node);
        // An empty string padded to depth * 2 makes the indent: depth 3 gives six spaces.
        text += fmt::format("{:{}}{} ({:.0f} {:.0f}, {:.0f}x{:.0f})", "", depth * 2, node.Name, rect.min.x, rect.min.y,
            rect.Width(), rect.Height());
        if (label)
            text += fmt::format(" {:?}{}", label->Text(), label->Overflows() ? " OVERFLOWS" : "");
        if (node.Get<Button>())
            text += ReachablePlace(node) ? " [button]" : " [button, out of reach]";
        text += '\n';
    }
    for (const Node* child : node.Children())
        Dump(*child, depth + isListed, text);
}

} // namespace

std::vector<Ref<Node>> FindAll(std::string_view path)
{
    // Empty only before the first step, which searches from the roots. A step that finds nothing
    // leaves an empty list instead, so the next one does not start at the roots again.
    std::optional<std::vector<Ref<Node>>> scopes;
    for (const std::string& step : Split(path, '/')) {
        // "Card[2]" becomes "Card" and "2"; a step without an index gives one piece.
        const std::vector<std::string> nameAndIndex = Split(ReplaceAll(step, "]", ""), '[');
        std::vector<Ref<Node>> found;
        if (!scopes)
            CollectNamed(NodeTree::Roots(), nameAndIndex[0], found);
        for (const Ref<Node>& scope : scopes.value_or(std::vector<Ref<Node>>()))
            CollectNamed(scope->Children(), nameAndIndex[0], found);
        // The sort is stable so that nodes of equal height keep their tree order, and it comes
        // before the index is applied: "[0]" means the uppermost match.
        std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return Height(a) > Height(b); });
        if (nameAndIndex.size() > 1) {
            // An index that is no number becomes found.size(), which fails the range test below,
            // so it yields nothing rather than every match.
            const size_t index = ParseNumber<size_t>(nameAndIndex[1]).value_or(found.size());
            found = index < found.size() ? std::vector{found[index]} : std::vector<Ref<Node>>();
        }
        scopes = std::move(found);
    }
    return *scopes;
}

Ref<Node> Find(std::string_view path)
{
    const std::vector<Ref<Node>> all = FindAll(path);
    // A lone match is returned without a hit test. With several, the last line falls back to the
    // first, so WhyUnreachable still has a node to explain.
    for (const Ref<Node>& node : all) {
        if (all.size() == 1 || ReachablePlace(*node))
            return node;
    }
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Node>> OpenViews()
{
    std::vector<Ref<Node>> views;
    for (const Canvas* canvas : Canvas::Shown()) {
        if (canvas->Get<BaseView>() && IsShown(*canvas->GetNode()))
            views.push_back(canvas->GetNode());
    }
    return views;
}

bool IsOpen(std::string_view view)
{
    return std::ranges::any_of(OpenViews(), [view](const Ref<Node>& open) { return open->Name == view; });
}

std::string Summary()
{
    std::vector<std::string> names;
    for (const Ref<Node>& view : OpenViews())
        names.push_back(view->Name);
    return names.empty() ? "no view" : Join(names, ", ");
}

std::string TextOf(const Node& node)
{
    std::vector<std::string> texts;
    for (const Ref<Label>& label : node.GetAllInChildren<Label>())
        texts.push_back(label->Text());
    return Join(texts, " | ");
}

std::vector<std::string> Overflows(const Node& node)
{
    std::vector<std::string> labels;
    for (const Ref<Label>& label : node.GetAllInChildren<Label>()) {
        if (label->Overflows())
            labels.push_back(fmt::format("{} {:?}", label->Path(), label->Text()));
    }
    return labels;
}

Rect RectOf(const Node& node)
{
    if (const Ref<Box> box = node.GetInChildren<Box>())
        return box->ScreenRect();
    // Without a box the rectangle has no size and lies at the node's position, which must be
    // projected to the screen first if no canvas holds the node.
    return Rect::FromSize(Height(&node) < 0 ? Screen::FromWorld(node.WorldPosition()) : node.WorldPosition(), {});
}

std::optional<Vec2> ReachablePlace(const Node& control)
{
    const Rect rect = RectOf(control);
    // Shares of the width and height, centre first; the others help when something covers the
    // middle. On a control from x 100 to 300, a share of 0.1 lies at 120.
    for (const Vec2 share :
        {Vec2{0.5f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.15f}, {0.1f, 0.5f}, {0.9f, 0.5f}, {0.03f, 0.03f}}) {
        const Vec2 place = rect.min + rect.Size() * share;
        const Ref<Node> hit = HitTest(place);
        // The control itself, something in it that is no button of its own, or the button that it is the face of.
        const bool isOwn = hit && hit->IsInside(&control)
            && (hit.Get() == &control || !control.Get<Button>() || !hit->Get<Button>());
        if (isOwn || (hit && control.IsInside(hit) && hit->Get<Button>() && !control.Get<Button>()))
            return place;
    }
    return std::nullopt;
}

std::string WhyUnreachable(std::string_view path)
{
    const Ref<Node> node = Find(path);
    if (!node)
        return "is not shown";
    if (!Screen::Area().Contains(RectOf(*node).Center()))
        return "is off the screen";
    const Ref<Node> hit = HitTest(RectOf(*node).Center());
    // A hit inside the node at its centre means that nothing covers it there, so movement is
    // blamed.
    return !hit ? "takes no taps" : hit->IsInside(node) ? "keeps moving" : "is covered by " + hit->Path();
}

std::optional<Rect> ScrollWindowOf(const Node& node)
{
    // Goes outwards from the nearest parent and passes over a scroll view whose window already
    // holds the node's centre. No answer therefore also means that no scrolling is needed.
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        if (above->Get<ScrollView>() && !RectOf(*above).Contains(RectOf(node).Center())
            && RectOf(*above).Overlaps(Screen::Area()) && ReachablePlace(*above))
            return RectOf(*above);
    }
    return std::nullopt;
}

std::vector<Ref<Node>> ReachableButtons()
{
    std::vector<Ref<Node>> buttons;
    for (const Node* root : NodeTree::Roots()) {
        for (const Ref<Button>& button : root->GetAllInChildren<Button>()) {
            // Only the centre is tried here, whereas ReachablePlace tries six points, so a button
            // covered just in the middle may be reachable there and yet not be listed.
            if (button->IsActiveAndEnabled() && TapTargetAt(RectOf(*button->GetNode()).Center()) == button->GetNode())
                buttons.push_back(button->GetNode());
        }
    }
    return buttons;
}

std::string Dump()
{
    std::string text;
    for (const Ref<Node>& view : OpenViews())
        Dump(*view, 0, text);
    for (const Ref<Node>& button : ReachableButtons()) {
        // Buttons on a canvas are left out, as only those in the world are added after the views.
        if (Height(button) < 0)
            text += button->Path() + " [button in the world]\n";
    }
    return text;
}

} // namespace ct::Sight
