/*
 * Loads the tables of one group's folder and lets each apply itself through OverrideData, in the
 * order they were loaded; without tables the loop does nothing.
 */
#include "online/remote/ab_override_config_controller.h"

#include "framework/sheets/table_loader.h"
#include "platform/log.h"

namespace ct::ABOverrideConfigController {

void OverrideConfigFromGroupName(std::string_view groupName)
{
    const std::vector<BaseConfigPtr> tables = Tables::LoadFolder(fmt::format("tables/overrides/{}/", groupName));
    if (tables.empty())
        Log::Warning("[OverrideConfig] Not found reference of group: {}", groupName);
    for (const BaseConfigPtr& table : tables)
        table->OverrideData();
}

} // namespace ct::ABOverrideConfigController
