/*
 * Registers the named-parameter tables and the remote defaults during static initialization.
 */
#include "config/param_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(ConfigSingleParams);
REGISTER_TABLE(ConfigSingleParamsTier);
REGISTER_TABLE(RemoteConfigDefaultValue);

} // namespace ct
