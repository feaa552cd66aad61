"""The furniture of each city: when it is meant to be bought, its rating and its bonuses."""

from dataclasses import dataclass
from functools import cache

import floor_plan as plan
import sheets
from pace import CITIES, STAGES, at_level, gate, nice, tiers_of
from seasons import PRIZE_SETS

STARS = (1, 2, 3)
RATING_SCALE = {"NewYork": 1, "Venice": 4, "Paris": 12}
RATING_BY_STAR = {1: 5, 2: 6, 3: 8}
AREA_RATING_PERCENT = 25  # for each area beyond a room's first

# The tiers over which LATER_KINDS come on sale, and how many tiers later stars 2 and 3 are meant to be bought.
SALE_TIERS = {"NewYork": 7, "Venice": 4, "Paris": 6}
STAR_DELAYS = {"NewYork": (4, 10), "Venice": (2, 5), "Paris": (3, 7)}

OTHER_STYLE_PRICE = 3  # times that of the city's own model

# The shop's decoration sets: a model of each of these kinds, _21 for New York and so on. Every city's sheets hold all.
LIGHTS_KINDS = ("HallStairsFlower", "HallTableOrnament2", "HallTableOrnament3")
LIGHTS = {f"{kind}_2{number}": f"Lights{city}" for number, city in enumerate(CITIES, 1) for kind in LIGHTS_KINDS}
SETS = LIGHTS | PRIZE_SETS  # the store sells none of these

# A kind's bonus in percent at stars 1 to 3. Every kind but the sink also earns a little offline.
BONUSES = {
    "HallTable1": ("DINING_SPEED", 2, 4, 6),
    "ChairTable": ("DINING_SPEED", 8, 16, 25),
    "HallCalculate": ("BILL_SPEED", 15, 30, 50),
    "HallBarCounter": ("ORDER_SPEED", 5, 15, 25),
    "HallCondimentsTable": ("ORDER_SPEED", 5, 15, 25),
    "KitchenCooktop": ("FOOD_MAKING_SPEED", 5, 15, 30),
    "KitchenChopCut": ("PIZZA_MAKING_SPEED", 5, 20, 40),
    "KitchenDispenserzone": ("COOKING_SPEED", 3, 8, 15),
    "KitchenFreezer1": ("COOKING_SPEED", 4, 8, 12),
    "KitchenFreezer2": ("COOKING_SPEED", 4, 8, 12),
    "OutsideGatehouse": ("CUSTOMER_INCOME", 2, 6, 10),
    "OutsideWaitingArea": ("CUSTOMER_INCOME", 3, 6, 10),
    "HallDoor": ("CUSTOMER_INCOME", 2, 4, 7),
    "HallStairsFlower": ("CUSTOMER_INCOME", 2, 4, 7),
    "HallTableOrnament3": ("CUSTOMER_INCOME", 2, 4, 6),
    "OutsideStool": ("QUEUE_TIME", 5, 10, 15),
    "OutsideUmbrella": ("QUEUE_TIME", 5, 10, 15),
    "OutsideSnackBar": ("QUEUE_TIME", 8, 14, 20),
    "HallCooler": ("QUEUE_TIME", 4, 8, 12),
    "AirConditioner": ("QUEUE_TIME", 2, 4, 6),
}
SINK_LIMIT = {"NewYork": (45, 20, 25), "Venice": (80, 30, 30), "Paris": (110, 40, 40)}  # each star adds its own
SINK_SPEED = {"NewYork": (0.1, 0.2, 0.3), "Venice": (0.4, 0.3, 0.4), "Paris": (0.8, 0.5, 0.6)}


@dataclass(frozen=True)
class Piece:
    """A star of a kind's own model in a city."""

    city: str
    kind: str
    star: int

    @property
    def size(self):
        """Its price and rating against those of other pieces."""
        return 2 if plan.is_opener(self.kind) else 0.6 if self.kind == "HallTable1" else 1

    @property
    def goal_stage(self):
        """The stage that is spent saving up for its room, if there is one."""
        area = plan.area_of(self.kind, plan.FIRST_SLOT, self.city)
        return next((stage for stage in STAGES if (stage.city, stage.room) == (self.city, area) and stage.goal_minutes), None)

    @property
    def is_given(self):
        return self.star == 1 and self.kind in plan.STARTING_KINDS

    @property
    def level(self):
        """When it is meant to be bought. This may lie beyond the city's last tier: then it is a luxury."""
        first = plan.opening_tier(self.kind, plan.FIRST_SLOT, self.city).level
        if room := plan.room_of(self.kind):
            place = plan.ROOM_KINDS[room].index(self.kind[4:])
            first += 0 if plan.is_opener(self.kind) else (place - 1) * 2 // 3
        elif self.kind in plan.LATER_KINDS:
            is_urgent = self.city != CITIES[0] and self.kind in plan.MENU_KINDS
            first += 0 if is_urgent else self._stagger(plan.LATER_KINDS, SALE_TIERS[self.city])
        elif self.star > 1:
            first += self._stagger(plan.STARTING_KINDS[::-1], SALE_TIERS[self.city]) - STAR_DELAYS[self.city][0] // 2
        return first + (0, *STAR_DELAYS[self.city])[self.star - 1]

    def _stagger(self, kinds, tiers):
        return kinds.index(self.kind) * tiers // len(kinds)

    @property
    def tier(self):
        return at_level(min(self.level, tiers_of(self.city)[-1].level))

    @property
    def rating(self):
        age = self.tier.level - tiers_of(self.city)[0].level
        return round(RATING_BY_STAR[self.star] * RATING_SCALE[self.city] * max(self.size, 1) * (1 + 0.1 * age))

    def counted_slots(self):
        """(slot, level) of the copies that the tiers count on: not the private rooms' further areas, and a room
        that is a stage's goal only once that stage is behind."""
        for slot in plan.slots_of(self.kind, self.city)[: 1 if plan.room_of(self.kind) else None]:
            opening = plan.opening_tier(self.kind, slot, self.city).level + bool(self.goal_stage)
            yield slot, max(self.level, opening + max(slot % 100 - 2, 0))


@cache
def pieces_of(city):
    return [Piece(city, kind, star) for kind in plan.KINDS for star in STARS]


def _area_percent(slot):
    return AREA_RATING_PERCENT * (slot // 100 - 101)


def rating_gained(city, level):
    """From everything that is meant to be bought in a city up to a level."""
    return sum(
        piece.rating * (100 + _area_percent(slot)) // 100
        for piece in pieces_of(city) for slot, meant in piece.counted_slots() if meant <= level)


def models_of(kind, city):
    """The city's own model comes first."""
    styles = sorted((plan.default_model(kind, style) for style in CITIES), key=lambda name: name != plan.default_model(kind, city))
    return styles + [model for model in SETS if model.startswith(kind + "_")]


def _level_row(piece, model, prices):
    own = plan.default_model(piece.kind, piece.city)
    price = prices.facility(piece) if model == own else nice(prices.usual_facility(piece) * OTHER_STYLE_PRICE, 100)
    row = {"FacilityName": model, "Star": piece.star, "FacilityRating": piece.rating if model == own else piece.rating // 2}
    if piece.star == 1 and model not in SETS:
        row["RequiredTierName"] = gate(piece.tier)
        if model != own:
            row |= {"RequiredFacilityName": own, "RequiredFacilityStar": 1}
    return row | sheets.consumable("Cash", min(price, prices.MOST) if piece.star > 1 else price, "CostResource{}")


def _bonuses(piece, prices):
    if piece.kind == "KitchenSink":
        yield "DIRTY_LIMIT_INCREASE", SINK_LIMIT[piece.city][piece.star - 1]
        yield "WASHING_SPEED", SINK_SPEED[piece.city][piece.star - 1]
        return
    if bonus := BONUSES.get(piece.kind.removeprefix(plan.room_of(piece.kind))):
        yield bonus[0], bonus[piece.star]
    yield "OFFLINE_COIN_INCOME", prices.offline_coins(piece)


def model_row(kind, model, set_name, is_default):
    return {
        "FacilityName": model, "Description": f"{model}_Desc", "FacilityType": kind, "IsDefault": int(is_default),
        "FacilitySetNames": set_name or SETS.get(model) or "Default" + CITIES[int(model[-2:]) - 1],
    }


def property_rows(levels, prices):
    return (
        {"FacilityName": model, "Star": piece.star, "Properties": name, "ValueFloat": value}
        for piece, model in levels for name, value in _bonuses(piece, prices))


def write(city, layer, prices):
    models = [(kind, model) for kind in plan.KINDS for model in models_of(kind, city)]
    levels = [(Piece(city, kind, star), model) for kind, model in models for star in STARS]
    slots = [(kind, slot) for kind in plan.KINDS for slot in plan.slots_of(kind, city)]
    sheets.write("FacilityConfigs", (
        model_row(kind, model, "", model == plan.default_model(kind, city)) for kind, model in models), layer)
    sheets.write("FacilityLevelConfigs", (_level_row(*level, prices) for level in levels), layer)
    sheets.write("FacilityProperties", property_rows(levels, prices), layer)
    sheets.write("FacilityGroupViewConfigs", (
        {"FacilityType": kind, "SlotIndex": slot, "GroupView": area}
        for kind, slot in slots if (area := plan.area_of(kind, slot, city))), layer)
    sheets.write("FacilityRatingMultiplierConfigs", (
        {"FacilityType": kind, "SlotIndex": slot, "FacilityRatingMultiplierPercent": _area_percent(slot)}
        for kind, slot in slots if _area_percent(slot)), layer)
