#pragma once

#include "engine/base/object.h"

#include <memory>
#include <span>
#include <string>
#include <typeinfo>

namespace ct {

/// A table row whose class is only known at run time.
struct RowObject {
    const std::type_info* Type = nullptr;
    std::shared_ptr<const void> Value;
};

/// A design table of any class, as the loader and the layering hold it. Always owned by a shared_ptr.
class BaseConfig : public Object, public std::enable_shared_from_this<BaseConfig> {
public:
    /// The asset that it was read from; empty for a snapshot.
    std::string DataSource;

    /// The class's name, as a sheet's first line gives it.
    virtual const std::string& TableName() const = 0;
    virtual const std::type_info& DataType() const = 0;
    virtual size_t RowCount() const = 0;

    /// A new table of the same class, without rows.
    virtual std::shared_ptr<BaseConfig> CreateEmpty() const = 0;

    /// Replaces the rows without rebuilding the look-ups. A row of another class fails the whole call.
    virtual bool SetData(std::span<const RowObject> rows) = 0;

    /// Makes this the live table of its class for the rest of the run.
    virtual void Singleton() = 0;

    /// These three apply this table's rows to the live table of its class, if there is one.
    virtual void Merge() = 0;
    virtual void OverrideData() = 0;
    virtual void AddInData() = 0;

    /// Takes the live table's rows, to put them back later with OverrideData.
    virtual void CloneInstanceData() = 0;
};

using BaseConfigPtr = std::shared_ptr<BaseConfig>;

} // namespace ct
