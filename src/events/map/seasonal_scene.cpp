#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "events/leaderboard/event_ldb_fake_manager.h"

namespace ct {

/// The event map's scene. It holds the running season's restaurant: the template of its own name and the event's.
class SeasonalScene : public Component {
    void OnCreated() override
    {
        if (const auto event = EventLDBFakeManager::LiveEvent())
            Templates::Instantiate(GetNode()->Name + "/" + event->GetEventName(), GetNode());
    }
};

REGISTER_COMPONENT(SeasonalScene, Component)

} // namespace ct
