/*
 * Reads rigs from XML assets and shares them by name. Load answers from the cache or has Read
 * parse the file, which gets its skeleton from a second cache, so that rigs with the same skeleton
 * and build share one. Both caches are emptied when the asset revision changes.
 */
#include "engine/rig/rig_data.h"

#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/base/strings.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>

namespace ct {
namespace {

constexpr std::string_view kFolder = "rigs/";
constexpr std::string_view kExtension = ".rig";

struct Cache {
    int Revision = 0;
    std::map<std::string, std::shared_ptr<const RigData>, std::less<>> RigsByName;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const Skeleton>> SkeletonsByNameAndBuild;
};

Cache& CurrentCache()
{
    static Cache cache;
    // Rigs already handed out live on: each holds its skeleton, so its clip pointers stay good as
    // well.
    if (cache.Revision != Assets::Revision())
        cache = {Assets::Revision(), {}, {}};
    return cache;
}

std::string KeyOf(std::string_view name)
{
    return fmt::format("{}{}{}", kFolder, name, kExtension);
}

std::shared_ptr<const Skeleton> LoadSkeleton(const std::string& name, const std::string& build)
{
    // The build is part of the key because Parse takes it too. If Parse throws, the entry stays
    // null and the next rig to need it tries again.
    auto& skeleton = CurrentCache().SkeletonsByNameAndBuild[{name, build}];
    if (!skeleton) {
        const auto xml = Assets::ReadText(fmt::format("{}skeletons/{}.xml", kFolder, name));
        skeleton = std::make_shared<Skeleton>(Skeleton::Parse(xml.value_or(""), build));
    }
    return skeleton;
}

RigData Read(std::string_view name)
{
    pugi::xml_document document;
    if (const auto result = document.load_string(Assets::ReadText(KeyOf(name)).value_or("").c_str()); !result)
        throw FaultError(result.description());
    const pugi::xml_node root = document.document_element();

    RigData rig;
    rig.Name = name;
    rig.Bones = LoadSkeleton(root.attribute("skeleton").value(), root.attribute("build").value());
    // The clips belong to `Bones` and are only pointed to here, so they last as long as the
    // skeleton is held.
    for (const std::string_view clip : Words(root.attribute("clips").value()))
        if (!rig.Clips.emplace_back(rig.Bones->FindClip(clip)))
            throw FaultError(fmt::format("its skeleton has no clip {}", clip));
    for (const pugi::xml_node element : root.children("skin")) {
        RigData::Skin& skin = rig.Skins.emplace_back();
        skin.Name = element.attribute("name").value();
        // Keeps a skin's pieces in step with the skeleton's by index. A missing attribute reads as
        // an empty name, which gives an empty sprite and no fault.
        for (const Skeleton::Piece& piece : rig.Bones->Pieces)
            skin.Pieces.emplace_back(element.attribute(piece.Name.c_str()).value());
    }
    // RigPlayer::SetData takes the first skin without checking that there is one.
    if (rig.Skins.empty())
        throw FaultError("it has no skin");
    return rig;
}

} // namespace

const Skeleton::Clip* RigData::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find(Clips, name, &Skeleton::Clip::Name);
    return found == Clips.end() ? nullptr : *found;
}

const RigData::Skin* RigData::FindSkin(std::string_view name) const
{
    const auto found = std::ranges::find(Skins, name, &Skin::Name);
    return found == Skins.end() ? nullptr : &*found;
}

bool Rigs::Exists(std::string_view name)
{
    return Assets::Has(KeyOf(name));
}

std::shared_ptr<const RigData> Rigs::Load(std::string_view name)
{
    auto& rigs = CurrentCache().RigsByName;
    if (const auto found = rigs.find(name); found != rigs.end())
        return found->second;
    if (!Exists(name))
        return nullptr;
    // The entry is made before reading, so a damaged rig stays cached as null and is not read and
    // reported again until the revision changes.
    auto& rig = rigs[std::string(name)];
    try {
        rig = std::make_shared<RigData>(Read(name));
    } catch (const std::runtime_error& error) {
        Faults::Report("rig {}: {}", name, error.what());
    }
    return rig;
}

std::vector<std::string> Rigs::Names()
{
    std::vector<std::string> names = Assets::List(kFolder, kExtension);
    // The stem of "rigs/cook.rig" is "cook", the form that Load takes.
    for (std::string& name : names)
        name = std::filesystem::path(name).stem();
    return names;
}

} // namespace ct
