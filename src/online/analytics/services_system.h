#pragma once

#include "engine/scene/component.h"

namespace ct {

namespace platform {
class Analytics;
}

/// Brings the analytics service up. Events are handed to it whether or not that has succeeded.
class ServicesSystem : public Component, public SingleInstance<ServicesSystem> {
public:
    void InitializeServicesAndStartGame();
    HANDLERS(InitializeServicesAndStartGame)

    /// Null until the service has reported that it is available.
    platform::Analytics* GetServicesApp() const { return servicesApp; }

private:
    void OnCreated() override { BecomeInstance(); }

    platform::Analytics* servicesApp = nullptr;
};

} // namespace ct
