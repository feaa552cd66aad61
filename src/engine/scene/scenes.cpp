#include "engine/scene/scenes.h"

#include "engine/base/run_static.h"
#include "engine/scene/node_tree.h"
#include "engine/templates/templates.h"

namespace ct::Scenes {

static RunStatic<std::string> currentName;
static Ref<Node> currentRoot;

void Load(std::string_view name)
{
    if (!Templates::Has(name))
        throw FaultError(fmt::format("missing scene {}", name));
    NodeTree::DestroyScene();
    *currentName = name;
    currentRoot = Templates::InstantiateHidden(name, nullptr);
    currentRoot->SetActive(true);
}

Routine LoadGradually(std::string name, std::function<void(float)> progress)
{
    co_await NextFrame();
    Load(name);
    if (progress)
        progress(1);
}

const std::string& CurrentName()
{
    return *currentName;
}

Ref<Node> CurrentRoot()
{
    return currentRoot;
}

} // namespace ct::Scenes
