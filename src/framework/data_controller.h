#pragma once

#include "engine/scene/component.h"
#include "framework/data_group.h"
#include "framework/key_name.h"
#include "framework/payload.h"

namespace ct {

struct DataAssetReference {
    std::string GroupName;
    /// A label is a folder of the assets.
    std::vector<std::string> AssetLabelList;
    FIELDS(GroupName, AssetLabelList)
};

/// The store of loaded design data, and the slots through which a view is handed its data.
class DataController : public Component, public SingleInstance<DataController> {
public:
    std::vector<DataAssetReference> DataAssetLabelList;
    FIELDS(DataAssetLabelList)

    /// Files every asset of the group's labels that is a T. A table becomes the live one of its class.
    template <class T = Object>
    static Routine LoadGroup(std::string groupName)
    {
        return Instance->LoadLabelsOf(std::move(groupName), &IsA<T>);
    }
    template <class T = Object>
    static Routine LoadAssetsLabel(std::string assetLabelName)
    {
        return Instance->ProcessLoadingAssetsGroup(std::move(assetLabelName), &IsA<T>);
    }

    /// The loaded asset of exactly that class, or null.
    template <class T>
    static T* GetValue()
    {
        return static_cast<T*>(FindAsset(typeid(T), std::nullopt));
    }
    template <class T>
    static T* GetValueWithLabel(std::string_view label)
    {
        return static_cast<T*>(FindAsset(typeid(T), label));
    }
    static bool HasDataInGroup(std::string_view dataName, std::string_view groupName);

    /// Always creates, replacing what had that key.
    BaseData& GetOrCreate(const std::string& key, std::shared_ptr<Object> value);
    void AddDataToGroup(const std::string& dataName, const std::string& groupName);

    // The slots. A value is read back only as exactly the type that it was stored as: see Payload.

    /// Replaces what the slot held. An empty value is refused, and the slot is left as it was.
    static void SetSession(KeyName key, Payload value);
    static bool HasSession(KeyName key);
    static void ClearSession(KeyName key);
    static void ClearAllSession();

    /// Leaves the slot in place. T's default when it is missing or holds another type.
    template <class T>
    static T GetSession(KeyName key)
    {
        const Payload* slot = FindSession(key);
        return slot ? slot->As<T>().value_or(T{}) : T{};
    }

    /// Tests, reads and clears in one call. A slot that holds another type is a fault.
    template <class T>
    static std::optional<T> TakeSession(KeyName key)
    {
        const Payload* slot = FindSession(key);
        if (!slot)
            return std::nullopt;
        std::optional<T> value = slot->As<T>();
        if (!value)
            Faults::Report("the slot {} does not hold a {}", key.View(), DataNameOf(typeid(T)));
        ClearSession(key);
        return value;
    }

private:
    using AssetFilter = bool (*)(const Object&);

    template <class T>
    static bool IsA(const Object& asset)
    {
        return dynamic_cast<const T*>(&asset) != nullptr;
    }
    static Object* FindAsset(const std::type_info& type, std::optional<std::string_view> label);
    static const Payload* FindSession(std::string_view key);

    void OnCreated() override;
    Routine LoadLabelsOf(std::string groupName, AssetFilter isWanted);
    Routine ProcessLoadingAssetsGroup(std::string label, AssetFilter isWanted);

    OrderedMap<std::string, std::shared_ptr<BaseData>> baseDataDict;
    OrderedMap<std::string, BaseDataGroup> baseDataGroupDict;
};

} // namespace ct
