#include "shop/ads/views/ad_card_view.h"

#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "platform/platform.h"

namespace ct {

REGISTER_COMPONENT(AdCardView, BaseView)

// On the topmost layer, where it takes the back key too and no popup's code takes it for one of its own.
void AdCardView::Present(Finish finish)
{
    if (const auto card = ViewManager::PushView("AdCard", VIEW_LAYER::WAITING).As<AdCardView>())
        card->finish = std::move(finish);
    else
        finish(false);
}

void AdCardView::OnCreated()
{
    Posters[platform::Current().random.Range(0, static_cast<int>(Posters.size()))]->SetActive(true);
}

void AdCardView::OnUpdate()
{
    elapsed = std::min(elapsed + Time::Delta(), Duration);
    TxtCountdown->SetText(Localize("AdCardCountdown", static_cast<int>(std::ceil(Duration - elapsed))));
    Progress->SetValue(elapsed / Duration);
    if (elapsed >= Duration)
        CloseSelf();
}

void AdCardView::OnDestroyed()
{
    if (finish)
        finish(elapsed >= Duration);
}

} // namespace ct
