"""The restaurant on the event map. It is priced in tokens, earns no ratings, and is the same at every tier."""

from statistics import mean

import facilities
import floor_plan as plan
import menu
import sheets
import staff
import world
from pace import CITIES, INCOME_FACTOR, VISIT_MINUTES, between, nice
from seasons import SEASONS

TOKENS = "EventLDBCurrency"
LAYER = "events/map"

KINDS = plan.STARTING_KINDS + plan.LATER_KINDS
DISH_KINDS = ["Pizza", "Salad", "Beverages", "Desserts"]
HIRING_PRICES = {
    "Mile": 0, "Pip": 300, "Bruno": 500, "Penny": 700, "Nino": 1000, "Greta": 1500, "Rosa": 2500, "Marge": 4000, "Dahlia": 6000}
DISH_PRICES = {2: 200, 3: 500, 4: 1200, 5: 3000}

# By minutes played on the map: bills a minute, and the stars of a usual dish.
BILLS_A_MINUTE = [(0, 1.8), (30, 2.6), (120, 3.4)]
DISH_STARS = [(0, 1), (30, 1.3), (120, 2.5), (240, 3.6)]
PORTIONS = 3.6  # besides the pizza
OFFLINE_MINUTES, OFFLINE_A_MINUTE = 120, 20


def _profit(star, pizza):
    plainest = mean(dish.price(1) for dish in menu.DISHES if dish.kind in DISH_KINDS and (dish.kind == "Pizza") == pizza)
    return plainest * between(list(menu.PRICE_BY_STAR.items()), star) * (1 - menu.COST_SHARE)


def earnings(minutes):
    """In tokens, from that much play in visits of the usual length."""
    bills = sum(
        between(BILLS_A_MINUTE, minute) * (_profit(star, True) + PORTIONS * _profit(star, False))
        for minute in range(minutes) for star in [between(DISH_STARS, minute)])
    return bills + minutes // VISIT_MINUTES * OFFLINE_MINUTES * OFFLINE_A_MINUTE


def _priced(row, price, pattern):
    return row | sheets.consumable(TOKENS, price, pattern)


def _facility_price(piece, is_own):
    place = plan.LATER_KINDS.index(piece.kind) if piece.kind in plan.LATER_KINDS else 1
    return nice(300 * 1.18**place * 2.5 ** (piece.star - 1) * (1 if is_own else facilities.OTHER_STYLE_PRICE), 50)


def _write_furniture(season, layer, prices):
    """Every model that may be won or bought while the map is shown is here, with its usual first rating."""
    city = CITIES[0]
    models = [
        (kind, model) for kind in plan.KINDS
        for model in dict.fromkeys([season.model(kind), *facilities.models_of(kind, city)])]
    levels = [(facilities.Piece(city, kind, star), model) for kind, model in models for star in facilities.STARS]
    sheets.write("FacilityConfigs", (
        facilities.model_row(kind, model, "Default" + season.name if is_own else "", is_own)
        for kind, model in models for is_own in [model == season.model(kind)]), layer)
    sheets.write("FacilityLevelConfigs", (_priced(
        {"FacilityName": model, "Star": piece.star, "FacilityRating": piece.rating // 2 if piece.star == 1 else 0},
        _facility_price(piece, model == season.model(piece.kind)), "CostResource{}") for piece, model in levels), layer)
    sheets.write("FacilityProperties", facilities.property_rows(levels, prices), layer)


def _contents():
    for row in world.contents(CITIES[0]):
        if row["ResourceGroup"] == "Customer" or row["ResourceType"] in (*KINDS, *HIRING_PRICES, *DISH_KINDS):
            yield row


def _starting_resources(season):
    second_table = f"{season.model('HallTable1')}#{plan.FIRST_SLOT + 1}"
    models = [*map(season.model, plan.STARTING_KINDS), second_table]
    return [sheets.resource("Facility", model, 1) for model in models] + [sheets.resource("Staff", "Mile", 1)]


def _dressed_up(row, season):
    """Whoever has an outfit for the season wears it on its map."""
    if row["SkinName"] not in staff.EVENT_OUTFITS[season.name]:
        return row
    return row | dict.fromkeys(("SkeletonSkinNameFront", "SkeletonSkinNameBack", "SpriteSkin"), f"{row['SkinName']}_{season.name}")


def _staff_level_row(member, star, prices):
    row = staff.level_row(member, star, prices) | {"ServiceRating": 0, "RequiredTier": ""}
    return _priced(row, 0 if star == staff.STARS[-1] else nice(400 * 1.9**star, 50), "RequiredResource{}")


def _write_shared(prices):
    sheets.write("Tier", (row | {
        "OfflineIncomeTime": OFFLINE_MINUTES, "OfflineIncomeCash": OFFLINE_A_MINUTE, "BillIncomePercent": 0,
        "CustomerArrivalsIncreasePercent": 15, "CustomerQueueTime": 50, "MinDishesPerNPC": 1, "MaxDishesPerNPC": 2, "WaitSpot": 8,
    } for row in world.tier_rows()), LAYER)
    sheets.write("WorldMapResourceMultiplier", ({"TierType": medal} for medal in INCOME_FACTOR), LAYER)
    sheets.write("MenuLevelConfigs", (
        menu.level_row(dish, star) | {"MenuRating": 0, "RequiredTier": "", "ResourceName": TOKENS}
        for dish in menu.DISHES for star in menu.STARS), LAYER)
    sheets.write("MenuUpgradeRequiredConfigs", (
        _priced({"MenuType": kind, "ResourceRequiredGroup": star}, nice(price * menu.KINDS[kind][1] / 40), "Resource{}")
        for kind in menu.KINDS for star, price in DISH_PRICES.items()), LAYER)


def _write_staff(season, layer, prices):
    sheets.write("StaffConfigs", (
        _priced(staff.member_row(number, member, prices), HIRING_PRICES.get(member.name, 10_000), "Resource{}Recruit")
        for number, member in enumerate(staff.MEMBERS)), layer)
    sheets.write("StaffLevelConfigs", (
        _staff_level_row(member, star, prices) for member in staff.MEMBERS for star in staff.STARS), layer)
    sheets.write("StaffUnlockReceipts", [], layer)
    sheets.write("SkinStaffConfigs", (_dressed_up(row, season) for row in staff.outfit_rows()), layer)


def write(prices):
    _write_shared(prices)
    for season in SEASONS:
        layer = f"events/{season.name}/map"
        _write_furniture(season, layer, prices)
        sheets.write("WorldMapResourceConfig", _contents(), layer)
        sheets.write("WorldMapDefaultResourceConfigs", _starting_resources(season), layer)
        _write_staff(season, layer, prices)
