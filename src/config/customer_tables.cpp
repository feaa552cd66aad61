/*
 * Registers the customer, conversation and story tables, six in all, whose rows and keys the
 * header declares.
 */
#include "config/customer_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(CustomerConfigs);
REGISTER_TABLE(CustomerConversationConfigs);
REGISTER_TABLE(CustomerConversationGroupConfigs);
REGISTER_TABLE(CustomerConversationResponseConfigs);
REGISTER_TABLE(CustomerStoriesConfigs);
REGISTER_TABLE(CustomerStoriesContentConfigs);

} // namespace ct
