#pragma once

#include "engine/render/sprite.h"
#include "framework/views/base_view.h"

namespace ct {

/// The display over the restaurant.
class GameplayMainUIView : public BaseView, public SingleInstance<GameplayMainUIView> {
public:
    void RefreshUI() { } // PENDING
    void ProcessTutorial(bool) { } // PENDING
    void ShowHideProgressionQuestInfo() { } // PENDING
    bool IsHintCatUIActive() const { return false; } // PENDING
    static bool IsHintVisitorWatchAdsUIActive() { return false; } // PENDING
    static void ShowPopupGiftCat() { } // PENDING
    /// Flies what has already been granted from a screen point to its counter.
    static void PlayEffectAndCollectResource(std::string_view /*resourceName*/, int64_t /*value*/, Sprite, Vec2) {
    } // PENDING
};

} // namespace ct
