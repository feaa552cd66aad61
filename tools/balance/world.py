"""The tiers, the stages, and what each city has."""

import economy
import facilities
import floor_plan as plan
import menu
import sheets
import staff
from pace import CITIES, INCOME_FACTOR, STAGES, TIER, TIERS, nice, tiers_of, top_tier

# The share of what is on sale by then that the next tier asks for: of the older things, and of the newest.
FACILITY_SHARES = (0.94, 0.75)
SERVICE_SHARES = (0.88, 0.6)
MENU_SHARES = (0.82, 0.6)

# On furniture's stars 2 and 3, for those who leave them until a city's later medals.
FACILITY_SURCHARGE = {"TIN": 5, "BRONZE": 10, "SILVER": 15, "PLATINUM": 10, "DIAMOND": 20}

CUSTOMERS = {
    "NewYork": "Ivy Walter Mabel Dexter Lola Hank Priya Ziggy Opal Marcus",
    "Venice": "Beppe Fiora Tonio Livia Sandro Nonna Enzo Ivy Walter Priya Ziggy Opal",
    "Paris": "Odette Gaston Mimi Lucien Yasmine Basile Celeste Ivy Mabel Dexter Lola Hank Marcus Fiora Enzo",
}
STARTING_WALLET = {"Diamond": 20, "Energy": 100}


def _asked(shares, before, now):
    return round(shares[0] * before + shares[1] * (now - before))


def thresholds():
    """Tier: the facility, service and menu ratings that reach it."""
    asked = {TIERS[0]: (0, 0, 0)}
    for earlier, tier, following in zip([None, *TIERS], TIERS, TIERS[1:]):
        arrival = asked[tiers_of(tier.city)[0]][0]
        gained = [facilities.rating_gained(tier.city, level) for level in (tier.level - 1, tier.level)]
        if not earlier:  # the tutorial's gifts are not among the newest things
            gained[0] = sum(piece.rating for piece in facilities.pieces_of(tier.city) if piece.is_given)
        asked[following] = (
            arrival + _asked(FACILITY_SHARES, *gained),
            _asked(SERVICE_SHARES, staff.rating_at(earlier or tier), staff.rating_at(tier)),
            _asked(MENU_SHARES, menu.rating_at(earlier or tier), menu.rating_at(tier)),
        )
    return asked


def _tier_row(tier, ratings):
    offline = economy.offline_a_minute(tier) * (1 - economy.OFFLINE_FROM_FURNITURE) / INCOME_FACTOR[tier.medal]
    return {
        "TierName": tier.name, "TierType": tier.medal, "Level": tier.level,
        **dict(zip(("FacilityRating", "ServiceRating", "MenuRating"), ratings)),
        "OfflineIncomeTime": tier.offline_minutes, "OfflineIncomeCash": nice(offline, 1),
        "BillIncomePercent": tier.bill_percent, "CustomerArrivalsIncreasePercent": tier.arrivals_percent,
        "CustomerQueueTime": 45 + tier.level // 2,
        "MinDishesPerNPC": tier.dishes_a_guest[0], "MaxDishesPerNPC": tier.dishes_a_guest[1],
        "CashSupply": nice(economy.bills_a_minute(tier) * 3, 100),
        "GiftCatTablesMaxPerDay": min(4 + tier.level // 10, 8), "WaitSpot": min(6 + tier.level // 6, 10),
    }


def tier_rows():
    best = 0
    for tier, ratings in thresholds().items():
        row = _tier_row(tier, ratings)
        # A new medal's factor hides a lower base rate, but the tier screen would show it falling.
        best = row["OfflineIncomeCash"] = max(best, row["OfflineIncomeCash"])
        yield row


def _stage_row(index, stage, following):
    return {
        "Index": index, "MapName": stage.city, "MapNameLocalize": stage.city, "StageName": stage.name,
        "StageLocalize": stage.key, "TierLimit": stage.medal, "RequirementUnlock": stage.room,
        "ResourceGeneralIconName": stage.key, "RewardLevelUpID": stage.key, "ConditionLevelUpID": stage.key,
        "NextMapName": following.city if following else "", "NextStageName": following.name if following else "",
    }


def _fare(stage):
    return nice(economy.income(top_tier(stage.medal)) * stage.fare_minutes) if stage.fare_minutes else 0


def _stage_rewards(index, stage, following):
    yield sheets.consumable("Diamond", 20 + 10 * index)
    yield sheets.consumable("TrainingBook", 2 + 2 * index)
    yield sheets.consumable("YummyCookie", 3 * index)
    if not following:
        return
    if following.room:
        yield sheets.resource("WorldMapUnlock", "Room", following.room)
    if stage.dish_kind:
        yield sheets.resource("WorldMapUnlock", "Menu", stage.dish_kind)
    if following.medal != stage.medal:
        if any(TIER[member.joins].medal == following.medal for member in staff.MEMBERS):
            yield sheets.resource("WorldMapUnlock", "Staff", "")
        yield sheets.resource("WorldMapUnlock", "Income", "")


def _open_kinds(stage):
    level = top_tier(stage.medal).level
    return [kind for kind in plan.KINDS if plan.opening_tier(kind, plan.FIRST_SLOT, stage.city).level <= level]


def write(prices):
    road = list(zip(range(1, len(STAGES) + 1), STAGES, [*STAGES[1:], None]))
    sheets.write("Tier", tier_rows())
    sheets.write("WorldMapConfig", (_stage_row(*step) for step in road))
    sheets.write("WorldMapConditionLevelUpConfig", (
        {"ConditionLevelUpID": stage.key, **sheets.consumable("Cash", _fare(stage))} for stage in STAGES))
    sheets.write("WorldMapRewardLevelUpConfig", (
        {"RewardLevelUpID": step[1].key, **reward} for step in road for reward in _stage_rewards(*step)))
    sheets.write("WorldMapResourceMultiplier", ({
        "TierType": medal, "IncomePercent": round(100 * factor - 100),
        **{f"FacilityCostUpgradeLv{star}": FACILITY_SURCHARGE.get(medal, 0) for star in facilities.STARS[1:]},
        **{f"FoodCostUpgradeLv{star}": prices.dish_surcharge(star, medal) for star in menu.STARS[1:]},
    } for medal, factor in INCOME_FACTOR.items()))
    sheets.write("FacilityTypeInWorldMapConfigs", (
        {"Index": f"{stage.city}.{stage.name}", "FacilityTypeList": _open_kinds(stage)} for stage in STAGES))


def contents(city):
    for kind in plan.KINDS:
        slots = plan.slots_of(kind, city)
        yield {"ResourceGroup": "Facility", "ResourceType": kind, "TotalSlots": len(slots), "SlotIndexList": slots}
    for group, names in (
        ("Staff", [member.name for member in staff.MEMBERS if member.works_in(city)]),
        ("Customer", [f"NPC_{name}" for name in CUSTOMERS[city].split()]),
        ("Menu", [kind for kind, (*_, level) in menu.KINDS.items() if level <= tiers_of(city)[-1].level]),
    ):
        yield from ({"ResourceGroup": group, "ResourceType": name, "TotalSlots": 1} for name in names)


def _starting_resources(city):
    if city == CITIES[0]:  # the tutorial furnishes this one
        return [sheets.consumable(*amount) for amount in STARTING_WALLET.items()]
    second_table = f"{plan.default_model('HallTable1', city)}#{plan.FIRST_SLOT + 1}"
    models = [plan.default_model(kind, city) for kind in plan.STARTING_KINDS]
    return [sheets.resource("Facility", name, 1) for name in (*models, second_table)]


def write_city(city, layer):
    opened = {tier: [area for area, name in plan.AREA_TIERS[city].items() if name == tier.name] for tier in TIERS}
    sheets.write("TierUnlockView", ({"TierName": tier.name, "Unlock": areas} for tier, areas in opened.items() if areas), layer)
    sheets.write("WorldMapResourceConfig", contents(city), layer)
    sheets.write("WorldMapDefaultResourceConfigs", _starting_resources(city), layer)
