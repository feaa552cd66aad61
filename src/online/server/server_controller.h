#pragma once

#include "engine/scene/component.h"

namespace ct {

class ServerController : public Component, public SingleInstance<ServerController> {
public:
    static void SilentSyncCache() { } // PENDING
};

} // namespace ct
