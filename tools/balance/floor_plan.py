"""What stands where in each city, and at which tier its areas open. The scenes are laid out to match."""

from pace import CITIES, TIER, tiers_of

FIRST_SLOT = 10101

# Given by the tutorial, and on arrival in a later city.
STARTING_KINDS = [
    "OutsideFloorTile", "OutsideGatehouse", "HallFloor", "HallWall", "HallTable1", "HallBarCounter",
    "KitchenFloor", "KitchenWall", "KitchenSink", "KitchenDispenserzone", "KitchenChopCut", "KitchenCooktop",
]

# The other kinds outside the private rooms, in the order in which they come on sale.
LATER_KINDS = [
    "HallCalculate", "OutsideStool", "HallDoor", "HallStairsFlower", "HallCondimentsTable", "OutsideUmbrella",
    "HallWineCabinet", "OutsideWaitingArea", "KitchenFreezer1", "HallTableOrnament2", "HallBeverageCabinet",
    "OutsideSnackBar", "HallCooler", "KitchenFreezer2", "HallTableOrnament3",
]

# Dishes that the player already knows cannot be served without these, so a new city sells them at once.
MENU_KINDS = ["HallWineCabinet", "KitchenFreezer1"]

# A room is opened by buying its table and its wall; the rest follows in this order.
ROOM_OPENERS = ["ChairTable", "Wall"]
ROOM_KINDS = {
    "VIP1": [*ROOM_OPENERS, "Floor", "Sofa", "RoomDecor1", "AirConditioner", "RoomDecor2"],
    "VIP2": [*ROOM_OPENERS, "Floor", "Sofa", "RoomDecor1", "Carpet", "AirConditioner", "RoomDecor2"],
    "VIP3": [*ROOM_OPENERS, "Floor", "Sofa", "RoomDecor1", "Carpet", "AirConditioner", "RoomDecor2"],
}

KINDS = STARTING_KINDS + LATER_KINDS + [room + part for room, parts in ROOM_KINDS.items() for part in parts]

HALL_TABLES = {"Hall1": 4, "Hall2": 3, "Hall3": 3}

AREA_TIERS = {
    "NewYork": {"VIP1": "TIN_1", "VIP2": "BRONZE_1", "VIP3": "SILVER_1"},
    "Venice": {
        "Hall2": "GOLD_2", "Hall3": "GOLD_4", "VIP101": "GOLD_5", "VIP201": "PLATINUM_1", "VIP102": "PLATINUM_2",
        "VIP202": "PLATINUM_3", "VIP103": "PLATINUM_4", "VIP203": "PLATINUM_4",
        "VIP301": "PLATINUM_5", "VIP302": "PLATINUM_5", "VIP303": "PLATINUM_5",
    },
    "Paris": {
        "Hall2": "EMERALD_2", "VIP101": "EMERALD_3", "Hall3": "EMERALD_5", "VIP102": "EMERALD_6", "VIP103": "EMERALD_8",
        "VIP201": "EMERALD_10", "VIP301": "EMERALD_10", "VIP202": "DIAMOND_1", "VIP302": "DIAMOND_2",
        "VIP203": "DIAMOND_3", "VIP303": "DIAMOND_4",
    },
}


def room_of(kind):
    return kind[:4] if kind.startswith("VIP") else ""


def is_opener(kind):
    return bool(room_of(kind)) and kind[4:] in ROOM_OPENERS


def default_model(kind, city):
    return f"{kind}_{CITIES.index(city) + 1:02}"


def area_of(kind, slot, city):
    """The dining area of a slot; none for the street and the kitchen."""
    part = slot // 100 - 100
    if room := room_of(kind):
        return room if city == "NewYork" else f"{room}0{part}"
    return f"Hall{part}" if kind.startswith("Hall") else ""


def slots_of(kind, city):
    parts = (1,) if city == "NewYork" else (1, 2, 3)
    if kind == "HallTable1":
        return [10001 + 100 * part + place for part in parts for place in range(HALL_TABLES[f"Hall{part}"])]
    return [10001 + 100 * part for part in parts] if is_opener(kind) else [FIRST_SLOT]


def opening_tier(kind, slot, city):
    name = AREA_TIERS[city].get(area_of(kind, slot, city))
    return TIER[name] if name else tiers_of(city)[0]
