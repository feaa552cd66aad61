#pragma once

#include "framework/views/view_types.h"

namespace ct {

struct Element;

/// What one named action of a view does.
struct ViewActionNode {
    std::string ActionName;
    VIEW_ACTION_TYPE ActionType = VIEW_ACTION_TYPE::Push;
    VIEW_LAYER ViewLayer = VIEW_LAYER::MAIN;
    /// The template to open.
    std::string View;
    /// Another action of the same view, which runs right after this one.
    std::string NextAction;
    std::string Source;

    bool OpensView() const { return ActionType == VIEW_ACTION_TYPE::Push || ActionType == VIEW_ACTION_TYPE::Change; }
};

/// A view and the actions that it can fire.
struct ViewNode {
    struct Chain {
        std::vector<const ViewActionNode*> Steps;
        /// The last step leads back to an earlier one.
        bool Loops = false;
    };

    std::string View;
    std::vector<ViewActionNode> ViewActions;

    /// The first of that name, or null.
    const ViewActionNode* GetViewActionNode(std::string_view actionName) const;
    const ViewActionNode* NextActionPort(const ViewActionNode& action) const;
    /// The action and all that follow it, each once.
    Chain ChainFrom(std::string_view actionName) const;
};

/// Which action of which view opens what.
struct ViewFlowData {
    /// The name of the first view.
    std::string StartViewNode;
    std::vector<ViewNode> ViewNodes;

    /// All XML files of a folder of the assets, merged.
    static ViewFlowData Load(std::string_view folder = "flow/");
    void Merge(const Element& flow);

    const ViewNode* GetViewDataByName(std::string_view viewName) const;
    int32_t GetNumView() const { return static_cast<int32_t>(ViewNodes.size()); }
    /// Refuses a node without a name, or whose name is listed already.
    bool AddViewNode(ViewNode node);
};

} // namespace ct
