#include "app/launch.h"

#include "engine/base/fault.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"
#include "platform/services/services.h"
#include "shop/ads/views/ad_card_view.h"

namespace ct {

void LaunchGame()
{
    platform::Current().standIns->ads.presenter
        = [](const std::string&, AdCardView::Finish finish) { AdCardView::Present(std::move(finish)); };
    Guarded(nullptr, [] { Scenes::Load("Main"); });
}

} // namespace ct
