/*
 * Asks the platform's analytics service whether its dependencies are available, and only on a yes
 * publishes it through servicesApp. A no is logged and leaves that pointer as it was.
 */
#include "online/analytics/services_system.h"

#include "engine/templates/component_type.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/services.h"

namespace ct {

REGISTER_COMPONENT(ServicesSystem, Component)

void ServicesSystem::InitializeServicesAndStartGame()
{
    Log::Info("Starting the analytics service");
    platform::Analytics& analytics = platform::Current().services->analytics;
    // The answer may arrive late, so self is tested before it is written to.
    analytics.CheckDependencies([self = Ref(this), &analytics](bool isAvailable) {
        if (!isAvailable)
            Log::Error("The analytics service's dependencies are unavailable: it is not safe to use");
        else if (self)
            self->servicesApp = &analytics;
    });
}

} // namespace ct
