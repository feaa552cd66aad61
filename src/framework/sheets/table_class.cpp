/*
 * Keeps one list of table classes, filled through Register and searched by name or by a table's
 * dynamic type.
 */
#include "framework/sheets/table_class.h"

#include "engine/base/fault.h"

#include <algorithm>

namespace ct {

static std::vector<TableClass>& Registered()
{
    // Built on first use, so Register may run while other files' statics are still being
    // initialised.
    static std::vector<TableClass> classes;
    return classes;
}

const std::vector<TableClass>& TableClass::All()
{
    return Registered();
}

const TableClass* TableClass::Find(std::string_view name)
{
    const auto found = std::ranges::find(All(), name, &TableClass::Name);
    return found == All().end() ? nullptr : &*found;
}

const TableClass& TableClass::Of(const BaseConfig& table)
{
    for (const TableClass& tableClass : All()) {
        if (*tableClass.Type == typeid(table))
            return tableClass;
    }
    throw FaultError(fmt::format("the table class {} is not registered", typeid(table).name()));
}

bool TableClass::Register(TableClass tableClass)
{
    // Growth may move the elements, so register every class before keeping a pointer from Find.
    Registered().push_back(std::move(tableClass));
    return true;
}

} // namespace ct
