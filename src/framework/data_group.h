#pragma once

#include "engine/base/ordered_map.h"
#include "framework/base_data.h"

#include <memory>

namespace ct {

/// The loaded assets of one label, by name.
class BaseDataGroup {
public:
    std::string GroupName;

    bool HasData(std::string_view name) const { return baseDataDict.Contains(name); }
    /// Null when absent.
    std::shared_ptr<BaseData> GetBaseData(std::string_view name) const { return baseDataDict.Get(name); }
    bool AddDataToGroup(const std::shared_ptr<BaseData>& data) { return baseDataDict.TryAdd(data->Name, data); }
    bool RemoveData(std::string_view name) { return baseDataDict.Remove(name); }

private:
    OrderedMap<std::string, std::shared_ptr<BaseData>> baseDataDict;
};

/// The name under which a value of that type is filed, such as "ct::MenuConfigs".
std::string DataNameOf(const std::type_info& type);

/// A BaseData that is known to hold a T.
template <class T>
class GenericData {
public:
    std::string Key = DataNameOf(typeid(T));

    BaseData& RawData() { return rawData ? *rawData : rawData.emplace(Key, T{}); }
    T Value()
    {
        const T* value = RawData().template As<T>();
        return value ? *value : T{};
    }
    void SetValue(T value) { RawData().SetValue(std::move(value)); }

private:
    std::optional<BaseData> rawData;
};

} // namespace ct
