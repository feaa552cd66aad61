#pragma once

#include "engine/templates/component_type.h"

/// Lets a data group load an XML file whose top element is <Type>. The type derives from Object and has FIELDS.
#define REGISTER_DATA_ASSET(Type)                                                                                      \
    [[maybe_unused]] static const bool CT_JOIN(kIsRegistered, __LINE__)                                                \
        = ::ct::DataAssets::Register(#Type, &::ct::DataAssets::Read<Type>);

namespace ct::DataAssets {

using Reader = std::shared_ptr<Object> (*)(const Element&);

bool Register(std::string_view tag, Reader reader);

/// A new copy of every table and registered XML asset in a folder of the assets.
std::vector<std::shared_ptr<Object>> LoadFolder(std::string_view folder);

template <class T>
std::shared_ptr<Object> Read(const Element& element)
{
    auto asset = std::make_shared<T>();
    ReadElement(*asset, element);
    return asset;
}

} // namespace ct::DataAssets
