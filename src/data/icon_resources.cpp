/*
 * Fills icon lists from a parsed file and looks pictures up in them. Each child element's tag
 * picks the list of the same name, and the element adds either one icon or a whole family of
 * sprites. The catalogue is read through a loader registered with DataAssets, an add-in directly
 * by its asset key.
 */
#include "data/icon_resources.h"

#include "engine/render/atlases.h"
#include "framework/data_asset.h"

#include <algorithm>

namespace ct {

namespace {

void AddIcons(IconList& list, const Element& element, const std::vector<std::string>& spriteNames)
{
    // With a prefix, the element's own name and sprite are not read.
    const std::string* prefix = element.Find("prefix");
    if (!prefix) {
        list.push_back({element.Value("name"), Sprite(element.Value("sprite"))});
        return;
    }
    for (const std::string& name : spriteNames) {
        // The icon is named after the last slash, so "a/b/cash" answers to "cash". Without a
        // slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
        if (name.starts_with(*prefix))
            list.push_back({name.substr(name.rfind('/') + 1), Sprite(name)});
    }
}

template <class Lists>
std::shared_ptr<Lists> ReadLists(const Element& file)
{
    std::vector<std::string> spriteNames = Atlases::SpriteNames();
    // Sorting fixes the order within a prefix, and so which sprite FindIcon meets first when two
    // share a short name.
    std::ranges::sort(spriteNames);

    const auto lists = std::make_shared<Lists>();
    for (const Element& element : file.children) {
        IconList* named = nullptr;
        // Only members listed in FIELDS can match, and all of them must be IconLists for this to
        // compile.
        ForEachField(*lists, [&](std::string_view name, IconList& list) {
            if (name == element.tag)
                named = &list;
        });
        if (named)
            AddIcons(*named, element, spriteNames);
        else
            Faults::Report("{}: there is no icon list {}", element.source, element.tag);
    }
    return lists;
}

// Initialising this constant is what registers the loader; its value is not read.
[[maybe_unused]] const bool kIsRegistered = DataAssets::Register("IconResourceAllManager",
    [](const Element& file) -> std::shared_ptr<Object> { return ReadLists<IconResourceAllManager>(file); });

} // namespace

Sprite FindIcon(const IconList& list, std::string_view resourceName)
{
    const auto found = std::ranges::find(list, resourceName, &IconSpriteString::ResourceName);
    return found == list.end() ? Sprite() : found->Sprite;
}

std::shared_ptr<IconResourceAddIn> IconResourceAddIn::FromAsset(std::string_view key)
{
    return ReadLists<IconResourceAddIn>(Element::FromAsset(key));
}

void IconResourceAllManager::AddSpriteList(const IconList& list)
{
    // Unlike FindIcon, where the first entry of a name wins, a later one replaces it here.
    for (const IconSpriteString& icon : list)
        AddInRuntimeSpriteDict.Set(icon.ResourceName, icon);
}

} // namespace ct
