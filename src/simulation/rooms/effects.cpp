/*
 * Animates a node dropping into place. OnStart records where the node rests and how large it is,
 * then hides it; after delayBeforeDrop, Drop shows it raised and shrunk, and tweens bring both
 * values back to the recorded ones. With ActivePlacement false the node is left as it is.
 */
#include "simulation/rooms/effects.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "engine/motion/tween.h"
#include "engine/templates/component_type.h"
#include "simulation/rooms/game_view_ui.h"

namespace ct {

REGISTER_COMPONENT(EffectPlacement, Component)
REGISTER_COMPONENT(HideOnAnimationEnd, Component)
REGISTER_COMPONENT(DeactiveWhenRun, Component)

void EffectPlacement::OnStart()
{
    if (!ActivePlacement)
        return;
    defaultPosition = GetNode()->Position;
    defaultScale = GetNode()->Scale;
    SetActive(false);
    Tween::After(this, delayBeforeDrop, [this] { Drop(); });
}

void EffectPlacement::Drop()
{
    constexpr float kStartScale = 0.8f;

    const Ref<Node> self = GetNode();
    self->SetActive(true);
    if (EffectDust)
        RaiseDust();

    // Only the height is tweened, so a member of staff may set off while still landing.
    self->Position.y = defaultPosition.y + dropHeight;
    // With a resting height of 2 and dropHeight 1, the node starts at 3, is at 2.5 when fallen is
    // 0.5, and ends at 2.
    Tween::Progress(self, dropTime, [self, top = self->Position.y, height = dropHeight](float fallen) {
        self->Position.y = top - height * fallen;
    }).With(Ease::OutBounce);

    self->Scale = defaultScale * kStartScale;
    // The scale runs from 0.8 to 1.05 in 0.15 seconds and back to 1 in another 0.06, so it settles
    // before the 0.3-second fall ends.
    Tween::Scale(self, defaultScale * bounceScale, dropTime * 0.5f).With(Ease::OutQuad).Then(this, [this] {
        Tween::Scale(GetNode(), defaultScale, dropTime * 0.2f).With(Ease::InOutQuad);
    });
}

void EffectPlacement::RaiseDust()
{
    using enum AudioLibrarySounds;
    const MainGameSound& sound = MainGame::Sound();
    // Several pieces dropped together share one sound, and a purchase sound that is still playing
    // is not covered by this one.
    if (!sound.IsSoundPlaying(ui_item_placing) && !sound.IsSoundPlaying(ui_buy_item))
        sound.PlaySound(ui_item_placing);

    const std::vector<Node*>& parts = GetNode()->Children();
    GameViewUI::Instance->PlayEffectFacilityPutDown(parts.empty() ? GetNode() : Ref<Node>(parts.front()));
}

} // namespace ct
