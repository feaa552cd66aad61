/*
 * Loads design data by label and files each asset under its type name, once in a common dictionary
 * and once in the group of its label, both sharing one BaseData. GetOrCreate has to run before
 * AddDataToGroup, which takes the entry from the common dictionary. Lookups by type walk the
 * groups only. The session slots are a separate store that needs no instance.
 */
#include "framework/data_controller.h"

#include "engine/base/run_static.h"
#include "framework/base_config.h"
#include "framework/data_asset.h"
#include "platform/log.h"

#include <cxxabi.h>

namespace ct {

// Not a member, so that a rule can hand something over in a run that has no controllers.
static RunStatic<OrderedMap<std::string, Payload>> sessionDict;

std::string DataNameOf(const std::type_info& type)
{
    // The demangler allocates with malloc, so the buffer goes back through free. When it gives
    // null, the raw type name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

REGISTER_COMPONENT(DataController, Component)

void DataController::OnCreated()
{
    Log::Info("Controller: DataController");
    BecomeInstance();
}

Routine DataController::LoadLabelsOf(std::string groupName, AssetFilter isWanted)
{
    for (const DataAssetReference& reference : DataAssetLabelList) {
        if (reference.GroupName != groupName)
            continue;
        for (const std::string& label : reference.AssetLabelList)
            co_await ProcessLoadingAssetsGroup(label, isWanted);
    }
}

Routine DataController::ProcessLoadingAssetsGroup(std::string label, AssetFilter isWanted)
{
    // One frame passes for each label, then the whole folder is read in a single step.
    co_await NextFrame();
    for (const std::shared_ptr<Object>& loaded : DataAssets::LoadFolder(label)) {
        Object& asset = *loaded;
        if (!isWanted(asset))
            continue;
        // Applied to a reference, typeid gives the object's own class, not Object. Two assets of
        // one class in a label therefore share a name, and the second replaces the first.
        const std::string name = DataNameOf(typeid(asset));
        GetOrCreate(name, loaded);
        AddDataToGroup(name, label);
        if (auto* table = dynamic_cast<BaseConfig*>(&asset))
            table->Singleton();
    }
}

BaseData& DataController::GetOrCreate(const std::string& key, std::shared_ptr<Object> value)
{
    if (baseDataDict.Contains(key))
        Log::Warning("Already exist key {} in this.baseDataDict", key);
    // Groups are not touched here. When labels A and B both hold a class and B is loaded last,
    // this dictionary has B's asset while group A still has its own.
    return *baseDataDict.Set(key, std::make_shared<BaseData>(key, std::move(value)));
}

void DataController::AddDataToGroup(const std::string& dataName, const std::string& groupName)
{
    Log::Info("Add Data {} to group {}", dataName, groupName);
    BaseDataGroup& group = baseDataGroupDict.GetOrAdd(groupName);
    group.GroupName = groupName;
    // TryAdd does not replace, so an old entry must go before the new one can take its place.
    if (group.RemoveData(dataName))
        Log::Warning("Already exist Data {} in Group {}", dataName, groupName);
    group.AddDataToGroup(baseDataDict.At(dataName));
}

bool DataController::HasDataInGroup(std::string_view dataName, std::string_view groupName)
{
    const BaseDataGroup* group = Instance ? Instance->baseDataGroupDict.Find(groupName) : nullptr;
    return group && group->HasData(dataName);
}

Object* DataController::FindAsset(const std::type_info& type, std::optional<std::string_view> label)
{
    if (!Instance)
        return nullptr;
    // The match on the full type name is what makes the static_cast in GetValue valid.
    const std::string name = DataNameOf(type);
    for (const auto& [groupName, group] : Instance->baseDataGroupDict) {
        if (label && *label != groupName)
            continue;
        // Asks for the pointer type that GetOrCreate was given, since values are read back by
        // exact type. The result is borrowed, and the entry keeps ownership.
        if (const std::shared_ptr<BaseData> data = group.GetBaseData(name))
            return data->As<std::shared_ptr<Object>>()->get();
    }
    return nullptr;
}

void DataController::SetSession(KeyName key, Payload value)
{
    // A slot without a value could only be read back as some type's default.
    if (value.IsEmpty()) {
        Log::Error("[DataController] SetSession: no value to hand over under {}", key.View());
        return;
    }
    sessionDict->Set(key, std::move(value));
}

bool DataController::HasSession(KeyName key)
{
    return sessionDict->Contains(key);
}

void DataController::ClearSession(KeyName key)
{
    sessionDict->Remove(key);
}

void DataController::ClearAllSession()
{
    sessionDict->Clear();
}

const Payload* DataController::FindSession(std::string_view key)
{
    // Points into the store, so the value must be read before its slot changes. TakeSession copies
    // it out before it clears.
    return sessionDict->Find(key);
}

} // namespace ct
