"""The staff: their jobs, when they join, their training and their outfits."""

from dataclasses import dataclass

import sheets
from floor_plan import FIRST_SLOT
from pace import CITIES, TIER, TIERS, at_level, gate

WAITING = ["TakeOrder", "CleanTable"]
HALL, KITCHEN, ROOMS = ["Hall"], ["Kitchen"], ["VIP1", "VIP2", "VIP3"]
MEN = {"Mile", "Theo", "Amadou", "Pip", "Otis", "Cyrus", "Felix", "Bruno", "Nino", "Idris", "Remo"}

STARS = range(6)
BOOKS_FOR_STAR = {2: 2, 4: 6, 5: 10}  # the other stars cost cash
ROAD_TO_STAR = {1: 0.05, 2: 0.16, 3: 0.34, 4: 0.58, 5: 0.85}  # of the tiers that are left on joining

# Role: its lasting bonuses as (property, percent at star 0, percent a star), and its skill.
TALENTS = {
    "Waiter": ([("WALKING_SPEED", 0, 12), ("SWEEPING_FASTER", 0, 20)], "SWEEPING_SKILL"),
    "Assembler": ([("WALKING_SPEED", 0, 18)], "WALKING_SKILL"),
    "Cashier": ([("WALKING_SPEED", 0, 12), ("CASHIERING_FASTER", 0, 20)], "CASHIERING_SKILL"),
    "Cook": ([("COOKING_FASTER", 15, 12)], "COOKING_SKILL"),
    "Welcome": ([("CUSTOMER_COME_FASTER", 5, 3)], "CUSTOMER_SKILL"),
}
# An oven bakes at its own speed, whoever tends it. The smell brings people in, though.
PIZZA_TALENTS = ([("CUSTOMER_COME_FASTER", 3, 1)], "")
SKILL_FROM_STAR = 2

EVENT_OUTFITS = {
    "WelcomeEvent": ["Mile", "Penny", "Bruno"],
    "Halloween24": ["Mile", "Rosa", "Bruno"],
    "Xmas24": ["Theo", "Penny", "Nino"],
    "LunarNewYear25": ["Pip", "Suki", "Dahlia"],
}


@dataclass(frozen=True)
class Member:
    name: str
    role: str
    jobs: list
    rooms: list
    joins: str
    needs: str = ""  # a kind of facility
    dishes: tuple = ()  # (star, dish) that training brings

    @property
    def talents(self):
        return PIZZA_TALENTS if self.jobs[0].startswith("CookPizza") else TALENTS[self.role]

    def tier_for(self, star):
        first = TIER[self.joins].level
        return at_level(first + (max(star, round((len(TIERS) - first) * ROAD_TO_STAR[star])) if star else 0))

    def rating(self, star):
        return round((10 if star == 0 else 4) + 1.5 * self.tier_for(star).level)

    def works_in(self, city):
        return CITIES.index(TIER[self.joins].city) <= CITIES.index(city)


def _cook(name, job, joins, needs, *dishes):
    return Member(name, "Cook", [job], KITCHEN, joins, needs, tuple(zip((2, 4), dishes)))


MEMBERS = [
    Member("Mile", "Waiter", WAITING, HALL, "IRON_1"),
    Member("Pip", "Assembler", ["ServeDishes"], KITCHEN, "IRON_2"),
    Member("Penny", "Cashier", ["Cashier"], HALL + ROOMS, "IRON_2", "HallCalculate"),
    _cook("Bruno", "CookFood", "IRON_3", "KitchenCooktop", "Salad_05", "Pasta_06"),
    _cook("Nino", "CookPizza", "IRON_4", "KitchenChopCut", "Pizza_02", "Pizza_06"),
    Member("Greta", "Assembler", ["WashDishes", "ServeDishes"], KITCHEN, "IRON_5", "KitchenSink"),
    Member("Theo", "Waiter", WAITING, ROOMS, "TIN_1"),
    Member("Rosa", "Waiter", WAITING, HALL, "TIN_3"),
    _cook("Marge", "CookFood2", "TIN_5", "KitchenFreezer1", "Sandwiches_04", "Desserts_05"),
    Member("Dahlia", "Welcome", ["Welcome"], ["Outside"], "BRONZE_3", "OutsideWaitingArea"),
    _cook("Suki", "CookAppetizers", "SILVER_1", "KitchenCooktop", "Appetizers_03", "Appetizers_06"),
    Member("Juniper", "Waiter", WAITING, HALL, "GOLD_1"),
    _cook("Idris", "CookFood3", "GOLD_2", "KitchenCooktop", "Risotto_02", "Pasta_08"),
    Member("Otis", "Assembler", ["ServeDishes"], KITCHEN, "GOLD_3"),
    Member("Cyrus", "Cashier", ["Cashier"], HALL + ROOMS, "GOLD_5", "HallCalculate"),
    _cook("Gianna", "CookPizza2", "PLATINUM_2", "KitchenChopCut", "Pizza_10", "Pizza_11"),
    _cook("Colette", "CookFood4", "EMERALD_1", "KitchenCooktop", "Salad_08", "Desserts_07"),
    Member("Amadou", "Waiter", WAITING, ROOMS, "EMERALD_3"),
    _cook("Remo", "CookAppetizers2", "EMERALD_5", "KitchenCooktop", "Appetizers_07", "Risotto_04"),
    Member("Felix", "Welcome", ["Welcome"], ["Outside"], "EMERALD_7", "OutsideWaitingArea"),
]


def rating_at(tier):
    return sum(member.rating(star) for member in MEMBERS for star in STARS if member.tier_for(star).level <= tier.level)


def member_row(number, member, prices):
    return {
        "StaffName": member.name, "ResourceGroupStaff": "Staff", "Description": f"{member.name}_Desc",
        "LocalizedDuty": member.jobs[0] + "_Duty" if member.role in ("Cook", "Cashier", "Welcome") else "",
        "StaffType": member.role, "ServesType": member.jobs, "ServesViews": member.rooms,
        **sheets.consumable("Cash", prices.staff(member, 0), "Resource{}Recruit"),
        "MovingSpeed": 2.2 if member.role in ("Cook", "Welcome") else 2.6,
        "Gender": "Male" if member.name in MEN else "Female",
        "ResourceGroupDrop": "ResourceStorage", "ResourceNameDrop": f"DropItemNo{number % 6 + 1}_01",
        "DistractedPercent": 30, "DistractedTimeDelay": 180 + 20 * (number % 4), "MaxDropItemPerDay": 2,
        "SkeletonNameBack": f"{member.name}_Back" if member.role in ("Cook", "Assembler") else "",
        "RarityType": ("Green", "Blue", "Purple")[CITIES.index(TIER[member.joins].city)],
    }


def level_row(member, star, prices):
    row = {"StaffName": member.name, "Star": star, "ServiceRating": member.rating(star)}
    if star == 0 and member.needs:
        row |= {"RequiredFacilityType": member.needs, "RequiredFacilitySlot": FIRST_SLOT, "RequiredFacilityStar": 1}
    if star == STARS[-1]:
        return row | sheets.consumable("TrainingBook", 0, "RequiredResource{}")
    # Star 0's tier is the one for hiring, so only its price holds the first star back.
    row["RequiredTier"] = gate(member.tier_for(star + 1 if star else 0))
    books = BOOKS_FOR_STAR.get(star + 1)
    price = ("TrainingBook", books) if books else ("Cash", prices.staff(member, star + 1))
    return row | sheets.consumable(*price, "RequiredResource{}")


def _property_rows(member, star):
    bonuses, skill = member.talents
    row = {"StaffName": member.name, "Star": star}
    for name, first, step in bonuses:
        yield row | {"Properties": name, "Param1": first + step * star}
    if skill and star >= SKILL_FROM_STAR:
        yield row | {"Properties": skill, "Param1": 10 + 10 * star, "Param2": 5 * star, "Param3": 10 + 2 * star}


def _outfits():
    """(member, skin, event, service rating, diamonds, bonus in percent)"""
    for member in MEMBERS:
        yield member, member.name, "", 0, 0, 0
        yield member, f"{member.name}_Sunday", "", 10, 120, 5
        for event, wearers in EVENT_OUTFITS.items():
            if member.name in wearers:
                yield member, f"{member.name}_{event}", event, 15, 400, 10


def outfit_rows():
    return ({
        "SkinName": skin, "ResourceGroupSkin": "SkinStaff", "Description": f"{skin}_Desc", "StaffName": member.name,
        **sheets.consumable("ServiceRating", rating, "Resource{}Earn"),
        "SkinFragmentItem": f"{skin}_Fragment", "SkinUnlockAmount": 10,
        **sheets.consumable("Diamond", diamonds, "Resource{}Cost"),
        "SkeletonSkinNameFront": skin, "SkeletonSkinNameBack": skin, "SpriteSkin": skin, "EventNameGroup": event,
    } for member, skin, event, rating, diamonds, _ in _outfits())


def _write_outfits():
    sheets.write("SkinStaffConfigs", outfit_rows())
    sheets.write("SkinStaffProperties", (
        {"SkinName": skin, "Properties": member.talents[0][-1][0], "Param1": bonus}
        for member, skin, *_, bonus in _outfits() if bonus))


def write(prices):
    levels = [(member, star) for member in MEMBERS for star in STARS]
    sheets.write("StaffConfigs", (member_row(number, member, prices) for number, member in enumerate(MEMBERS)))
    sheets.write("StaffLevelConfigs", (level_row(*level, prices) for level in levels))
    sheets.write("StaffProperties", (row for level in levels for row in _property_rows(*level)))
    sheets.write("StaffUnlockReceipts", (
        {"StaffName": member.name, "StaffLevel": star, "DishName": dish}
        for member in MEMBERS for star, dish in member.dishes))
    _write_outfits()
