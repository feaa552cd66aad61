/*
 * Registers the picture, frame and refused-word tables during static initialization.
 */
#include "config/profile_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(AvatarConfig);
REGISTER_TABLE(FrameConfig);
REGISTER_TABLE(BadWordConfig);

} // namespace ct
