/*
 * Draws one cell of the dish list. InitData stores the name and LoadUI looks it up in the tables
 * and in the player's menu, then fills either the owned or the locked layout. The locked layout
 * also shortens its description to an estimate of what the box can hold, which
 * CalculateMaxCharacters makes and Truncate applies.
 */
#include "screens/menu/entity_menu_ui.h"

#include "common/stars/tier_star_controller.h"
#include "common/tooltips/tool_tip_view.h"
#include "config/menu_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_menu.h"
#include "core/rules/purchase_reports.h"
#include "core/utils/main_game_utils.h"
#include "data/restaurant_records.h"
#include "engine/base/numbers.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "platform/log.h"
#include "platform/unicode.h"

namespace ct {

REGISTER_COMPONENT(EntityMenuUI, Component)

constexpr std::string_view kDots = "...";
constexpr float kCharactersPerBoxWidth = 600;

void EntityMenuUI::InitData(std::string menuName)
{
    MenuName = std::move(menuName);
    GetNode()->Name = MenuName;
    SetActive(true);
    LoadUI();
}

void EntityMenuUI::LoadUI()
{
    const GameDataMenu& menu = GameData::Menu();
    const MenuOwner* menuOwner = menu.MenuOwnerByName(MenuName);
    const MenuConfigsLibData* configData = menu.MenuConfigData(MenuName);
    const MenuLevelConfigsLibData* configLevelData = menu.MenuLevelConfigData(MenuName);
    const bool isListed = configData && configLevelData;
    // At most one layout is on. A dish missing from the tables turns both off, so a cell used
    // again doesn't go on showing its former dish.
    ObjOwner->SetActive(isListed && menuOwner);
    ObjLocked->SetActive(isListed && !menuOwner);
    if (!isListed)
        Log::Error("[EntityMenuUI] The tables lack {}", MenuName);
    else if (menuOwner)
        ShowOwned(*menuOwner, *configLevelData);
    else
        ShowLocked(configData->Description, *configLevelData);
}

void EntityMenuUI::ShowOwned(const MenuOwner& menuOwner, const MenuLevelConfigsLibData& level)
{
    // With no star after the present one the dish is at its top, and the other background takes
    // over.
    const bool isAtTop = !GameData::Menu().NextStar(MenuName, menuOwner.Star);
    ObjBGClassic->SetActive(!isAtTop);
    ObjBGClassicMax->SetActive(isAtTop);
    ImgDishes->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::Menu, MenuName));
    TierStarController->SetStarForMenu(menuOwner.Star);
    TxtName->SetText(LocalizedText::FirstWordToUpper(Localize(MenuName)));
    TxtSoldValue->SetText(FormatNumber(menuOwner.HistorySale));
    TxtScoreValue->SetText(std::to_string(level.MenuRating));
    TxtCostValue->SetText(std::to_string(level.ResourceValueCost));
    TxtPriceValue->SetText(std::to_string(level.ResourceValuePrice));
    ObjHintUpgrade->SetActive(GameData::Menu().CanUpgrade(MenuName));
    ObjRating->SetActive(PurchaseReports::IsOnRestaurantMap());
}

void EntityMenuUI::ShowLocked(std::string_view descriptionKey, const MenuLevelConfigsLibData& level)
{
    TxtScoreLockedValue->SetText(std::to_string(level.MenuRating));
    TxtCostLockedValue->SetText(std::to_string(level.ResourceValueCost));
    TxtPriceLockedValue->SetText(std::to_string(level.ResourceValuePrice));
    TruncateAndSetText(Localize(descriptionKey));
    ObjRatingLocked->SetActive(PurchaseReports::IsOnRestaurantMap());
}

std::optional<size_t> EntityMenuUI::CalculateMaxCharacters() const
{
    // Measures the text that the label holds now, since TruncateAndSetText asks for the limit
    // before it writes the new text.
    const float textWidth = TxtDesLocked->PreferredSize().x;
    const float boxWidth = TxtDesLocked->Get<Box>()->Size().x;
    if (textWidth <= 0 || boxWidth <= 0)
        return std::nullopt;
    // The limit shrinks as the measured text outgrows the box: a box of 300 and a text of 600 give
    // 300 characters, a text of 900 gives 200.
    return static_cast<size_t>(Saturate<int32_t>(boxWidth / textWidth * kCharactersPerBoxWidth));
}

void EntityMenuUI::TruncateAndSetText(std::string_view text)
{
    // Without an estimate the text goes in whole.
    const std::optional<size_t> maxCharacters = CalculateMaxCharacters();
    TxtDesLocked->SetText(maxCharacters ? Truncate(text, *maxCharacters) : std::string(text));
}

std::string EntityMenuUI::Truncate(std::string_view text, size_t maxCharacters)
{
    // Characters are counted rather than bytes, so accented or Asian text isn't cut too early. A
    // limit below three couldn't even hold the dots, and leaves the text whole.
    if (maxCharacters < kDots.size() || platform::CountCharacters(text) <= maxCharacters)
        return std::string(text);
    // With a limit of 10, "Fresh tomato soup" is searched as "Fresh toma". The blank after "Fresh"
    // is the last pause, and the result is "Fresh...".
    const size_t pause = platform::FirstCharacters(text, maxCharacters).find_last_of(" .,:;!?");
    // The pause itself is dropped. A single long word has none and is cut to make room for the
    // dots: with a limit of 10, "Cheeseburger" becomes "Cheeseb...".
    const std::string_view kept = pause == std::string_view::npos
        ? platform::FirstCharacters(text, maxCharacters - kDots.size())
        : text.substr(0, pause);
    return std::string(kept).append(kDots);
}

void EntityMenuUI::OnclickLocked()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    ToolTipView::ShowMessage("YouHaveNotUnlockedDish");
}

} // namespace ct
