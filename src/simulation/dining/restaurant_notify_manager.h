#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <vector>

namespace ct {

/// The bell: it rings while some place needs the player, and a tap goes to the one that has waited longest.
class RestaurantNotifyManager : public Component, public SingleInstance<RestaurantNotifyManager> {
public:
    Ref<Node> ObjNotify;
    FIELDS(ObjNotify)

    /// A place is listed once, until it is removed or destroyed. `callback` takes the camera there.
    static void AddCallbackNotify(Ref<Object> place, std::function<void()> callback);
    static void RemoveCallbackNotify(const Object* place);

    void OnclickBellNotify();
    HANDLERS(OnclickBellNotify)

private:
    struct Notice {
        Ref<Object> place;
        std::function<void()> callback;
    };

    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void Forget(const Object* place);

    std::vector<Notice> actionNotify;
    float timeDelayShowNotify = 0;
};

} // namespace ct
