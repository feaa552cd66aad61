/*
 * Replaces the current scene's tree by one built from a template, either at once or through a
 * routine that preloads atlases first and ends in the same Load.
 */
#include "engine/scene/scenes.h"

#include "engine/base/run_static.h"
#include "engine/render/atlases.h"
#include "engine/scene/node_tree.h"
#include "engine/templates/from_text.h"
#include "engine/templates/template_library.h"
#include "engine/templates/templates.h"

namespace ct::Scenes {

static RunStatic<std::string> currentName;
static Ref<Node> currentRoot;

void Load(std::string_view name)
{
    // Checked before anything is destroyed, so an unknown name leaves the running scene in place.
    if (!Templates::Has(name))
        throw FaultError(fmt::format("missing scene {}", name));
    NodeTree::DestroyScene();
    *currentName = name;
    // The root is stored while still hidden, so code that runs on activation already gets it from
    // CurrentRoot.
    currentRoot = Templates::InstantiateHidden(name, nullptr);
    currentRoot->SetActive(true);
}

Routine LoadGradually(std::string name, std::function<void(float)> progress)
{
    const Element* scene = TemplateLibrary::Current().FindTemplate(name);
    const std::vector<std::string> atlases = ListItems(scene ? scene->Value("atlases") : "");
    // One pass more than there are atlases: two of them give 0, 1/3 and 2/3, each followed by a
    // frame's wait, and 1 comes after Load.
    for (size_t i = 0; i <= atlases.size(); ++i) {
        if (progress)
            progress(static_cast<float>(i) / static_cast<float>(atlases.size() + 1));
        co_await NextFrame();
        if (i < atlases.size())
            Atlases::Preload(atlases[i]);
    }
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
