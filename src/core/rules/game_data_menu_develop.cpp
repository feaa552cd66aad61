/*
 * Draws dishes for development, mixing new finds with known ones. DevelopMenus splits the open
 * kinds into a pool of dishes the player lacks and a pool of those owned, then each pass decides
 * which pool to draw from by weight. The chance and the day's count live in preferences, so they
 * carry over between calls until ResetDevelopDay restores them.
 */
#include "common/g_utils.h"
#include "config/menu_tables.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/rules/game_data_menu.h"
#include "engine/base/numbers.h"
#include "framework/enum_helpers.h"
#include "platform/platform.h"

namespace ct {
namespace {

using Pool = OrderedMap<std::string, float>;

constexpr std::string_view kNewMenuPercentKey = "new_menu_percent";
constexpr std::string_view kNewMenuTodayKey = "new_menu_today";

platform::PreferenceSet& Prefs()
{
    return platform::Current().preferences->Plain();
}

GameDataMenu::Names KindsToDevelop(const GameDataMenu& menu, bool pizza)
{
    if (pizza)
        return {ToString(MENU_TYPE::Pizza)};
    GameDataMenu::Names kinds;
    for (const MENU_TYPE kind : EnumHelpers<MENU_TYPE>::GetValues()) {
        if (kind > MENU_TYPE::Pizza && kind < MENU_TYPE::Total && menu.CheckGroupMenuActiveInMapCurrent(kind))
            kinds.push_back(ToString(kind));
    }
    return kinds;
}

bool RollsNewDish(const GameDataMenu& menu, const Pool& fresh, const Pool& known)
{
    const MainSingleParams& params = MainGame::SingleParams();
    const int roll = platform::Current().random.Range(0, 100);
    if (fresh.empty())
        return false;
    // While few dishes are known the draw is sure to be new, whatever the chance and the daily
    // limit say. With a guaranty of 3 and one dish known, two draws are forced and the third
    // rolls.
    if (known.empty() || std::cmp_less(known.size(), params.DevelopNewMenuGuaranty()))
        return true;
    return menu.PrefsNewMenuToDay() < params.DevelopNewMenuMaxPerDay() && roll < menu.PrefsNewMenuPercent();
}

} // namespace

GameDataMenu::Names GameDataMenu::DevelopMenus(bool pizza, int32_t count)
{
    const Names kinds = KindsToDevelop(*this, pizza);
    Pool fresh = GetMenusNameDevelopWeightDictionary(kinds, false);
    Pool known = GetMenusNameDevelopWeightDictionary(kinds, true);
    // Past this point at least one pool has a dish, and a new dish moves from fresh to known, so
    // neither weighted draw below meets an empty pool.
    if (fresh.empty() && known.empty())
        return {};

    const MainSingleParams& params = MainGame::SingleParams();
    Names drawn;
    for (int32_t pass = 0; pass < count; ++pass) {
        if (RollsNewDish(*this, fresh, known)) {
            const std::string& name = drawn.emplace_back(GUtils::GetIDWithWeight(fresh));
            // The weight is read from fresh, so this must come before the removal. Later passes
            // can draw the dish again, but as a known one.
            known.Set(name, fresh.At(name));
            fresh.Remove(name);
            SetPrefsNewMenuToDay(SaturatingAdd(PrefsNewMenuToDay(), 1));
            SetPrefsNewMenuPercent(params.DevelopNewMenuPercent());
        } else {
            drawn.push_back(GUtils::GetIDWithWeight(known));
            // With a start of 10 and an adjustment of 5, two misses bring the chance to 20; the
            // next new dish puts it back to 10.
            SetPrefsNewMenuPercent(SaturatingAdd(PrefsNewMenuPercent(), params.DevelopNewMenuAdjustmentPercent()));
        }
    }
    return drawn;
}

Pool GameDataMenu::GetMenusNameDevelopWeightDictionary(const Names& types, bool owner) const
{
    Pool pool;
    for (const auto* dish : MenuConfigs::Instance->Index_MenuName.Values()) {
        if (std::ranges::count(types, dish->MenuType) > 0 && (MenuOwnerByName(dish->MenuName) != nullptr) == owner)
            pool.Set(dish->MenuName, static_cast<float>(dish->DevelopWeight));
    }
    return pool;
}

void GameDataMenu::ResetDevelopDay()
{
    SetPrefsNewMenuPercent(MainGame::SingleParams().DevelopNewMenuPercent());
    SetPrefsNewMenuToDay(0);
}

int32_t GameDataMenu::PrefsNewMenuPercent() const
{
    return Prefs().GetInt(kNewMenuPercentKey, MainGame::SingleParams().DevelopNewMenuPercent());
}

void GameDataMenu::SetPrefsNewMenuPercent(int32_t percent)
{
    Prefs().SetInt(kNewMenuPercentKey, percent);
}

int32_t GameDataMenu::PrefsNewMenuToDay() const
{
    return Prefs().GetInt(kNewMenuTodayKey);
}

void GameDataMenu::SetPrefsNewMenuToDay(int32_t count)
{
    Prefs().SetInt(kNewMenuTodayKey, count);
}

} // namespace ct
