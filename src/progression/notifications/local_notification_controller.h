#pragma once

#include "engine/scene/component.h"

namespace ct {

class LocalNotificationController : public Component, public SingleInstance<LocalNotificationController> {
public:
    void Public_ApplicationQuit() { } // PENDING
    void ResetOfflineTimeNotify() { } // PENDING
};

} // namespace ct
