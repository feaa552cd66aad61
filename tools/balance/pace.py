"""The road from the first table to the last stage, and how long each step of it should take."""

from dataclasses import dataclass
from math import floor, log10

VISIT_MINUTES = 15
DAY = 4 * VISIT_MINUTES  # minutes of play

CITIES = ["NewYork", "Venice", "Paris"]

# Minutes of play at each tier of a medal, before the next one is reached. The first medal is the first sitting;
# New York's other three fill about four days of visits.
MINUTES = {
    "IRON": [5, 7, 9, 11, 13],
    "TIN": [12, 13, 14, 15, 16],
    "BRONZE": [15, 16, 17, 18, 19],
    "SILVER": [16, 17, 18, 19, 20],
    "GOLD": [25, 38, 48, 58, 68],
    "PLATINUM": [50, 55, 60, 65, 70],
    "EMERALD": [45, 60, 70, 80, 85, 90, 95, 100, 105, 110],
    "DIAMOND": [120, 140, 160, 180, 200],
}

# What a medal multiplies bills, offline income and visitors' cash by.
INCOME_FACTOR = {"IRON": 1, "TIN": 1.5, "BRONZE": 2, "SILVER": 3, "GOLD": 5, "PLATINUM": 8, "EMERALD": 12, "DIAMOND": 18}


@dataclass(frozen=True)
class Stage:
    city: str
    name: str
    medal: str
    room: str
    goal_minutes: int = 0  # a stage that repeats a medal is spent saving up for its room
    dish_kind: str = ""  # opened by leaving it
    fare_minutes: int = 0

    @property
    def key(self):
        return f"{self.city}_{self.name}"


STAGES = [
    Stage("NewYork", "Stage1", "IRON", "Hall1", dish_kind="Pasta"),
    Stage("NewYork", "Stage2", "TIN", "VIP1", dish_kind="Sandwiches"),
    Stage("NewYork", "Stage3", "BRONZE", "VIP2", dish_kind="Appetizers"),
    Stage("NewYork", "Stage4", "SILVER", "VIP3", dish_kind="Risotto", fare_minutes=10),
    Stage("Venice", "Stage1", "GOLD", "Hall2"),
    Stage("Venice", "Stage2", "GOLD", "VIP101", goal_minutes=DAY * 3 // 2),
    Stage("Venice", "Stage3", "PLATINUM", "VIP201"),
    Stage("Venice", "Stage4", "PLATINUM", "VIP301", goal_minutes=DAY * 3 // 2, fare_minutes=DAY // 2),
    Stage("Paris", "Stage1", "EMERALD", "VIP101"),
    Stage("Paris", "Stage2", "EMERALD", "VIP201", goal_minutes=DAY * 2),
    Stage("Paris", "Stage3", "EMERALD", "VIP301", goal_minutes=DAY * 3),
    Stage("Paris", "Stage4", "DIAMOND", ""),
]


@dataclass(frozen=True)
class Tier:
    level: int
    name: str
    medal: str
    stage: Stage
    minutes: int

    @property
    def city(self):
        return self.stage.city

    @property
    def bill_percent(self):
        return 5 * (self.level - 1)

    @property
    def arrivals_percent(self):
        return 3 * (self.level - 1) // 2

    @property
    def dishes_a_guest(self):
        return (1, 2) if self.level <= 15 else (1, 3) if self.level <= 25 else (2, 3)

    @property
    def offline_minutes(self):
        return min(120 + 30 * ((self.level - 1) // 3), 480)


def _tiers():
    tiers = []
    for medal, spans in MINUTES.items():
        stage = next(stage for stage in STAGES if stage.medal == medal)
        for number, minutes in enumerate(spans, 1):
            tiers.append(Tier(len(tiers) + 1, f"{medal}_{number}", medal, stage, minutes))
    return tiers


TIERS = _tiers()
TIER = {tier.name: tier for tier in TIERS}


def tiers_of(city):
    return [tier for tier in TIERS if tier.city == city]


def top_tier(medal):
    return [tier for tier in TIERS if tier.medal == medal][-1]


def at_level(level):
    return TIERS[min(level, len(TIERS)) - 1]


def gate(tier):
    """The cell of a tier requirement: a city's first tier needs none."""
    return "" if tier.level == 1 else tier.name


def between(points, level):
    """A curve through (level, value) points, straight between them and flat beyond."""
    for (left, low), (right, high) in zip(points, points[1:]):
        if level <= right:
            return low + (high - low) * max(level - left, 0) / (right - left)
    return points[-1][1]


def nice(value, step=10):
    """Two significant digits, and a multiple of `step`."""
    unit = max(10 ** (floor(log10(max(value, 1))) - 1), step)
    return max(round(value / unit), 1) * unit
