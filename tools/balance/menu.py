"""The dishes: what they sell for, when they may be upgraded, and what that adds to the menu rating."""

from dataclasses import dataclass

import sheets
from pace import STAGES, TIERS, at_level, between, gate

# Kind: how many, the price of the plainest, seconds to cook it, and the level around which it joins the menu.
KINDS = {
    "Pizza": (12, 60, 10, 1),
    "Salad": (8, 30, 6, 1),
    "Pasta": (8, 42, 7, 6),
    "Sandwiches": (7, 46, 6, 11),
    "Appetizers": (7, 44, 5, 16),
    "Beverages": (7, 28, 2.5, 1),
    "Desserts": (7, 36, 3, 1),
    "Risotto": (4, 70, 8, 21),
}
TUTORIAL = ["Pizza_01", "Salad_01", "Salad_02", "Salad_03", "Salad_04"]
RARITIES = ["Gray", "Green", "Blue", "Purple", "Yellow", "Red"]

STARS = range(1, 6)
PRICE_BY_STAR = {1: 1, 2: 1.5, 3: 2.2, 4: 3.2, 5: 4.6}
RATING_BY_STAR = {1: 10, 2: 8, 3: 16, 4: 32, 5: 60}
COOKIES_FOR_STAR = {4: 3, 5: 6}
COST_SHARE = 0.25

# The levels at which the plainest and the finest dish of a kind may reach each star.
STAR_LEVELS = {2: (2, 10), 3: (9, 21), 4: (21, 31), 5: (31, 43)}

# Dishes come by luck, so the tiers count on fewer than a player usually has, and on no pizza but the first.
DISHES_EXPECTED = [(1, 5), (2, 6), (5, 7), (10, 9), (15, 11), (20, 14), (25, 23), (30, 33), (40, 44), (45, 48)]


@dataclass(frozen=True)
class Dish:
    name: str
    kind: str
    fineness: float  # from 0 for the plainest of its kind to 1 for the finest

    @property
    def rarity(self):
        return int(self.fineness**1.3 * (len(RARITIES) - 1) + 0.25)

    @property
    def develop_weight(self):
        return (100, 70, 45, 28, 16, 8)[self.rarity]

    def price(self, star):
        return round(KINDS[self.kind][1] * (1 + 0.9 * self.fineness) * PRICE_BY_STAR[star])

    def rating(self, star):
        return round(RATING_BY_STAR[star] * (1 + 0.08 * self.rarity))

    def tier_for(self, star):
        first, last = STAR_LEVELS[star]
        return at_level(max(round(first + (last - first) * self.fineness), KINDS[self.kind][3]))

    def star_at(self, tier):
        return 1 + sum(self.tier_for(star).level <= tier.level for star in STARS[1:])


DISHES = [
    Dish(f"{kind}_{number + 1:02}", kind, number / (count - 1))
    for kind, (count, *_) in KINDS.items()
    for number in range(count)
]


def expected(tier):
    """The dishes of a usual menu at a tier, each with the chance that it is owned."""
    closed = {stage.dish_kind for stage in STAGES[STAGES.index(tier.stage):]} | {"Pizza"}
    pool = [dish for dish in DISHES if dish.kind not in closed and dish.name not in TUTORIAL]
    drawn = between(DISHES_EXPECTED, tier.level) - len(TUTORIAL)
    return [(dish, 1) for dish in DISHES if dish.name in TUTORIAL] + [(dish, drawn / len(pool)) for dish in pool]


def rating_at(tier):
    return sum(chance * dish.rating(star) for dish, chance in expected(tier) for star in STARS[: dish.star_at(tier)])


def profit_a_portion(tier, factor, pizza):
    menu = [(dish.price(dish.star_at(tier)), chance) for dish, chance in expected(tier) if (dish.kind == "Pizza") == pizza]
    return (factor - COST_SHARE) * sum(price * chance for price, chance in menu) / sum(chance for _, chance in menu)


def upgrades_by_tier(star):
    """How many dishes a usual player takes to a star at each tier."""
    totals = [sum(chance for dish, chance in expected(tier) if dish.star_at(tier) >= star) for tier in TIERS]
    return {tier: max(total - before, 0) for tier, total, before in zip(TIERS, totals, [0, *totals])}


def _dish_row(dish):
    return {
        "MenuName": dish.name, "Description": f"{dish.name}_Desc", "MenuType": dish.kind,
        "BestSellingWeight": 100 - 10 * dish.rarity, "ConvertFourLeafClover": 2 + dish.rarity,
        "RarityType": RARITIES[dish.rarity], "DevelopWeight": dish.develop_weight,
        "HallOrderWeight": 100 - 10 * dish.rarity, "VIP1OrderWeight": 60 + 10 * dish.rarity,
        "VIP2OrderWeight": 40 + 20 * dish.rarity, "VIP3OrderWeight": 20 + 30 * dish.rarity,
    }


def level_row(dish, star):
    leaving = {} if star == STARS[-1] else {"UpgradeRequiredGroupID": star + 1, "RequiredTier": gate(dish.tier_for(star + 1))}
    return {
        "MenuName": dish.name, "Star": star, "MenuType": dish.kind, "MenuRating": dish.rating(star), **leaving,
        "ResourceGroup": "Consumables", "ResourceName": "Cash", "ResourceValuePrice": dish.price(star),
        "ResourceValueCost": round(dish.price(star) * COST_SHARE),
        "CookTime": round(KINDS[dish.kind][2] * (1 + 0.3 * dish.fineness) * (1 - 0.04 * (star - 1)), 1),
    }


def _cost_rows(prices):
    for kind, (_, price, *_) in KINDS.items():
        for star in STARS[1:]:
            group = {"MenuType": kind, "ResourceRequiredGroup": star}
            yield group | sheets.consumable("Cash", prices.dish(star, price / 40))
            if star in COOKIES_FOR_STAR:
                yield group | sheets.consumable("YummyCookie", COOKIES_FOR_STAR[star])


def write(prices):
    sheets.write("MenuConfigs", map(_dish_row, DISHES))
    sheets.write("MenuLevelConfigs", (level_row(dish, star) for dish in DISHES for star in STARS))
    sheets.write("MenuUpgradeRequiredConfigs", _cost_rows(prices))
