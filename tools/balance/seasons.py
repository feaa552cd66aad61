"""The seasonal events: their dates and their furniture."""

from dataclasses import dataclass
from datetime import date

from pace import CITIES

# What a season's milestones give for the restaurant at home, and what is seen on its map only.
PRIZE_KINDS = ("HallTableOrnament2", "HallTableOrnament3", "HallStairsFlower", "HallWall", "HallFloor")
MAP_KINDS = ("HallTable1", "OutsideGatehouse", "OutsideFloorTile")


@dataclass(frozen=True)
class Season:
    name: str
    number: int  # of its furniture's models
    style: str  # the city that lends its map the rest of the furniture
    frame: str
    windows: tuple  # (first day, last day)

    def model(self, kind):
        """The one that its map starts with or sells first."""
        return f"{kind}_{self.number if kind in PRIZE_KINDS + MAP_KINDS else CITIES.index(self.style) + 1:02}"


YEARS = range(2024, 2036)
NEW_MOONS = [(2025, 1, 29), (2026, 2, 17), (2027, 2, 6), (2028, 1, 26), (2029, 2, 13), (2030, 2, 3)]

SEASONS = [
    Season("Halloween24", 31, "NewYork", "Halloween", tuple((date(year, 10, 20), date(year, 11, 2)) for year in YEARS)),
    Season("Xmas24", 32, "Paris", "Xmas24", tuple((date(year, 12, 15), date(year, 12, 31)) for year in YEARS)),
    Season("LunarNewYear25", 33, "Venice", "LunarNewYear25", tuple(
        (date.fromordinal(date(*day).toordinal() - 4), date.fromordinal(date(*day).toordinal() + 10)) for day in NEW_MOONS)),
]

PRIZE_SETS = {season.model(kind): season.name for season in SEASONS for kind in PRIZE_KINDS}
