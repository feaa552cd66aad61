/*
 * Keeps the registry of component classes, looked up by C++ type, by name or by template tag.
 * Registration fills it from static initialisers. A class holds its base only as a type index,
 * resolved when fields or handlers are looked up, so files may register in any order. Those
 * lookups walk up the chain of bases until they reach Component.
 */
#include "engine/templates/component_type.h"

#include <algorithm>
#include <map>

namespace ct {
namespace {

struct Registry {
    std::unordered_map<std::type_index, ComponentType> types;
    std::map<std::string_view, const ComponentType*> byName;
    // The tag "node" is known from the start and brings no components.
    std::map<std::string_view, std::vector<std::string_view>> tags{{"node", {}}};
};

Registry& Known()
{
    // Local to the function, so it exists by the time the first static initialiser registers
    // something.
    static Registry registry;
    return registry;
}

const ComponentType* FindType(std::type_index type)
{
    const auto found = Known().types.find(type);
    return found == Known().types.end() ? nullptr : &found->second;
}

} // namespace

ComponentType& ComponentType::Add(std::string_view name, std::type_index type, std::type_index base)
{
    // References to the map's values survive a rehash, so byName can keep this address while more
    // types are added.
    ComponentType& added = Known().types[type];
    added.name = name;
    added.base = base;
    Known().byName[name] = &added;
    return added;
}

bool ComponentType::RegisterTag(std::string_view tag, std::string_view components)
{
    Known().tags[tag] = SplitNames(components);
    return true;
}

const ComponentType* ComponentType::Named(std::string_view name)
{
    const auto found = Known().byName.find(name);
    return found == Known().byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentType::Of(const Component& component)
{
    // Goes by the exact class of the object: an unregistered class gives null even if its base is
    // registered.
    return FindType(typeid(component));
}

const std::vector<std::string_view>* ComponentType::ComponentsOfTag(std::string_view tag)
{
    const auto found = Known().tags.find(tag);
    return found == Known().tags.end() ? nullptr : &found->second;
}

bool ComponentType::AnyHasHandler(std::string_view name)
{
    return std::ranges::any_of(Known().types, [name](const auto& entry) { return entry.second.FindHandler(name); });
}

const ComponentType* ComponentType::BaseType() const
{
    const ComponentType* type = FindType(base);
    if (!type && base != typeid(Component))
        throw FaultError(fmt::format("the base of {} is not registered", name));
    return type;
}

std::unique_ptr<Component> ComponentType::Create() const
{
    // Register leaves create null for a class that cannot be default-constructed, such as an
    // abstract one.
    if (!create)
        throw FaultError(fmt::format("{} is only a base for other components", name));
    return std::unique_ptr<Component>(create());
}

const std::vector<FieldInfo>& ComponentType::Fields(Component& sample) const
{
    // Listed once per class, from the first sample; the offsets are the same in each object of
    // that class.
    if (fields)
        return *fields;
    std::vector<FieldInfo> all = listFields ? listFields(sample) : std::vector<FieldInfo>();
    if (const ComponentType* baseType = BaseType()) {
        // A class without a list of its own has inherited its base's.
        for (const FieldInfo& field : baseType->Fields(sample)) {
            if (std::ranges::find(all, field.offset, &FieldInfo::offset) == all.end())
                all.push_back(field);
        }
    }
    return fields.emplace(std::move(all));
}

const HandlerInfo* ComponentType::FindHandler(std::string_view handler) const
{
    // The class's own handlers come first, so they hide one of the same name in a base.
    if (const auto found = std::ranges::find(handlers, handler, &HandlerInfo::name); found != handlers.end())
        return &*found;
    const ComponentType* baseType = BaseType();
    return baseType ? baseType->FindHandler(handler) : nullptr;
}

} // namespace ct
