/*
 * Routes a requirement by its group: ResourceStorage goes to the storage in GameData, while the
 * rest goes to the user resource manager. The same split for checking, counting and spending keeps
 * all three on the same stock.
 */
#include "core/resources/main_game_check_resource.h"

#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_storage.h"
#include "framework/enum_helpers.h"

namespace ct {

bool MainGameCheckResource::CheckResourcesAvailable(const GeneralResourceData& resource) const
{
    if (resource.Group() == RESOURCE_GROUP::ResourceStorage)
        return GameData::Storage().GetResource(resource.ResourceName) >= resource.ValueLong();
    return MainGame::UserResourceManager().CheckResourcesAvailable(resource);
}

int64_t MainGameCheckResource::GetResources(std::string_view group, std::string_view name) const
{
    if (EnumHelpers<RESOURCE_GROUP>::Convert(group) == RESOURCE_GROUP::ResourceStorage)
        return GameData::Storage().GetResource(name);
    return MainGame::UserResourceManager().GetResources(group, name);
}

// Does not look at what is held, so CheckResourcesAvailable belongs before it. Groups other than
// these two are requirements that can be checked but are not used up.
void MainGameCheckResource::UseResources(const GeneralResourceData& resource) const
{
    if (resource.Group() == RESOURCE_GROUP::ResourceStorage)
        GameData::Storage().UseResource(resource);
    else if (resource.Group() == RESOURCE_GROUP::Consumables)
        MainGame::UserResourceManager().Sub(resource);
}

} // namespace ct
