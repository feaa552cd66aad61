/*
 * Registers the tables of tutorial steps, their presentation and their triggers.
 */
#include "config/tutorial_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(TutorialStarterConfig);
REGISTER_TABLE(TutorialStarterPropertiesConfig);
REGISTER_TABLE(TutorialTriggerConfig);

} // namespace ct
