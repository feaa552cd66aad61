#pragma once

#include "engine/audio/audio.h"
#include "engine/reflect/enum.h"

namespace ct {

/// A member's name is the sound's.
ENUM(AudioLibrarySounds, typing, ui_back, ui_buy_item, ui_cash_collected, ui_cat_found_item, ui_click,
    ui_collect_iap_item, ui_collect_item, ui_collect_new_dish, ui_cook_food_stove, ui_cook_food_table, ui_develop_dish,
    ui_dish_completed, ui_dish_upgrade, ui_eating, ui_female_staff_touching_1, ui_female_staff_touching_2,
    ui_hire_Staff, ui_item_placing, ui_male_staff_touching_1, ui_male_staff_touching_2, ui_merge_item, ui_popup_appear,
    ui_popup_close, ui_quest_completed, ui_sell_item, ui_table_cleaning, ui_take_oder, ui_wash_dishes, ui_level_up,
    develop_success, scene_click_item, scene_click_dish, cat_popup);

class MainGameSound {
public:
    /// Silent while a map loads, so that a restaurant does not clatter as it is put together.
    void PlaySound(AudioLibrarySounds sound, Node* at = nullptr, Rolloff rolloff = Rolloff::Logarithmic) const;
    bool IsSoundPlaying(AudioLibrarySounds sound) const;
    void StopSoundIfPlaying(AudioLibrarySounds sound) const;
};

} // namespace ct
