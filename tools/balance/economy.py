"""Estimates what a player earns at each tier, and prices what comes on sale there to use that up."""

from collections import Counter
from functools import cache
from statistics import geometric_mean

import facilities
import floor_plan as plan
import menu
import staff
from pace import CITIES, INCOME_FACTOR, TIERS, VISIT_MINUTES, between, nice, tiers_of, top_tier

# By level: bills a minute, and guests at a table. The first sitting is played eagerly; after it the staff are
# mostly left to it.
BILLS_A_MINUTE = [(1, 2), (3, 2.9), (5, 3.5), (6, 3.3), (20, 3.8), (21, 3.3), (23, 4), (30, 4.5), (31, 4), (33, 4.7), (45, 5.2)]
GUESTS = [(1, 2.2), (5, 2.5), (20, 2.9), (45, 2.9)]

OFFLINE_SHARE = 1.0  # a full absence earns this many visits' bills
OFFLINE_FROM_FURNITURE = 0.25
PRIZE_SHARE = 0.15  # quests and visitors, against bills
FIRST_SITTING = 5  # the tiers that are played without a break

SPENT_SHARE = 1.0  # of a tier's income: the next tier asks for only some of what is on sale, the rest is bought later
HIRE_SIZE, TRAINING_SIZE, DISH_SIZE = 2, 1, 1
OPENING_PRICES = {"KitchenCooktop": 400, "HallTable1": 300, "HallCalculate": 200, "Mile": 300}


@cache
def bills_a_minute(tier):
    """In cash."""
    factor = INCOME_FACTOR[tier.medal] + tier.bill_percent / 100
    dishes = between(GUESTS, tier.level) * sum(tier.dishes_a_guest) / 2
    bill = menu.profit_a_portion(tier, factor, pizza=True) + dishes * menu.profit_a_portion(tier, factor, pizza=False)
    return bill * between(BILLS_A_MINUTE, tier.level)


def offline_a_minute(tier):
    return bills_a_minute(tier) * OFFLINE_SHARE * VISIT_MINUTES / min(tier.offline_minutes, 300)


def income(tier):
    """From all sources, for each minute of play."""
    return bills_a_minute(tier) * (1 + PRIZE_SHARE + (OFFLINE_SHARE if tier.level > FIRST_SITTING else 0))


def _sizes_on_sale():
    sizes = Counter()
    for city in CITIES:
        for piece in facilities.pieces_of(city):
            for slot, level in piece.counted_slots():
                if level <= tiers_of(city)[-1].level and not (piece.is_given and slot == plan.FIRST_SLOT):
                    sizes[level] += piece.size
    for member in staff.MEMBERS:
        for star in set(staff.STARS) - set(staff.BOOKS_FOR_STAR):
            sizes[member.tier_for(star).level] += TRAINING_SIZE if star else HIRE_SIZE
    for star in menu.STARS[1:]:
        for tier, count in menu.upgrades_by_tier(star).items():
            sizes[tier.level] += DISH_SIZE * count
    return sizes


class Prices:
    MOST = 10_000_000  # with its surcharge, a price must stay where floats are exact

    def __init__(self):
        sizes = _sizes_on_sale()
        exact = {tier: SPENT_SHARE * income(tier) * tier.minutes / sizes[tier.level] for tier in TIERS}
        # Evened out over neighbouring tiers, and never falling within a city.
        self.unit = {}
        for city in CITIES:
            tiers, highest = tiers_of(city), 0
            for place, tier in enumerate(tiers):
                highest = max(highest * 1.04, geometric_mean(exact[near] for near in tiers[max(place - 1, 0) : place + 2]))
                self.unit[tier] = highest

    def usual_facility(self, piece):
        return self.unit[piece.tier] * piece.size * 1.12 ** (piece.level - piece.tier.level) * (1, 1.1, 1.2)[piece.star - 1]

    def facility(self, piece):
        if piece.star > 1:
            return nice(self.usual_facility(piece), 100)
        if piece.city == "NewYork" and piece.kind in OPENING_PRICES:
            return OPENING_PRICES[piece.kind]
        if (stage := piece.goal_stage) and plan.is_opener(piece.kind):
            return nice(income(top_tier(stage.medal)) * stage.goal_minutes / len(plan.ROOM_OPENERS))
        return nice(self.usual_facility(piece), 50)

    def staff(self, member, star):
        if star == 0 and member.name in OPENING_PRICES:
            return OPENING_PRICES[member.name]
        return nice(self.unit[member.tier_for(star)] * (TRAINING_SIZE if star else HIRE_SIZE), 50)

    def _dish_unit(self, star, medal=None):
        """What a star of a dish costs under a medal; without one, under the first that allows it."""
        first = TIERS[menu.STAR_LEVELS[star][0] - 1]
        usual = geometric_mean(self.unit[tier] for tier in TIERS if tier.medal == (medal or first.medal) and tier.level >= first.level)
        return usual * DISH_SIZE

    def dish(self, star, size):
        return nice(self._dish_unit(star) * size, 100)

    def dish_surcharge(self, star, medal):
        """In percent. It lags behind other prices, so that a dish found late soon catches up."""
        if top_tier(medal).level < menu.STAR_LEVELS[star][0]:
            return 0
        percent = 100 * (self._dish_unit(star, medal) / self._dish_unit(star)) ** 0.7 - 100
        return nice(percent) if percent > 5 else 0

    def offline_coins(self, piece):
        tiers = tiers_of(piece.city)
        rate = offline_a_minute(tiers[len(tiers) // 2]) * OFFLINE_FROM_FURNITURE
        return max(round(rate / len(plan.KINDS) * piece.star / 2), 1)
