"""The main line of quests: a fixed opening that the tutorial leans on, then a few for each tier."""

from collections import Counter
from dataclasses import dataclass, field
from itertools import cycle

import economy
import facilities
import floor_plan as plan
import menu
import sheets
import staff
from pace import TIER, TIERS, between, nice

LAST_TIER = TIER["DIAMOND_1"]
CHORE_SHARE = 0.3  # of a tier's minutes

ICONS = {
    "TAKE_ORDER": ("Staff", "Mile"), "SERVE_TABLE": ("Facility", "HallTable1_01"), "CLEAN_TABLE": ("Staff", "Rosa"),
    "SERVE_PIZZA": ("Menu", "Pizza_01"), "SERVE_DISHES": ("Menu", "Salad_01"), "BILL": ("Facility", "HallCalculate_01"),
    "INCREASE_PROFIT": ("Consumables", "Cash"), "CLAIM_CAT_REWARD": ("ResourceStorage", "DishElementNo1"),
    "CREATE_NEW_DISH": ("General", "MySteriousFood"), "UPGRADE_YOUR_RESTAURANT": ("Consumables", "FacilityRating"),
    "UPGRADE_MENU_RATING": ("Consumables", "MenuRating"), "UPGRADE_SERVICE_RATING": ("Consumables", "ServiceRating"),
    "SERVE_VISITOR": ("Customer", ""),
}
CHORES = [
    "TAKE_ORDER", "SERVE_PIZZA", "UPGRADE_MENU_RATING", "BILL", "CREATE_NEW_DISH", "SERVE_TABLE", "INCREASE_PROFIT",
    "SERVE_VISITOR", "SERVE_DISHES", "UPGRADE_SERVICE_RATING", "CLEAN_TABLE",
]
# Quests of an earlier line: a save that has one of them rewarded gets the opening's quests marked rewarded too.
OLD_LINE = {"SWEEP_OUTSIDE", "CLEAN_TABLE_1", "UPGRADE_FACILITY_RATING_1"}
ELEMENTS = [sheets.resource("ResourceStorage", f"DishElementNo{number}", 1) for number in (1, 2, 3)]


@dataclass
class Quest:
    code: str
    subject: str = ""
    quantity: int = 1
    name: str = ""
    rewards: list = field(default_factory=list)

    @property
    def icon(self):
        group = "Staff" if self.code == "UNLOCK_STAFF" else "Facility"
        return ICONS.get(self.code, (group, self.subject.split("#")[0]))


def _cash(amount):
    return [sheets.consumable("Cash", amount)]


def _opening():
    """Each reward pays for the purchase that the tutorial asks for next."""
    prices = economy.OPENING_PRICES
    return [
        Quest("GRAND_NEW_OPEN", "HallTable1_01", name="GRAND_NEW_OPEN", rewards=_cash(100)),
        Quest("SERVE_TABLE", rewards=_cash(prices["HallTable1"])),
        Quest("UNLOCK_FACILITY", "HallTable1_01#10102", name="UNLOCK_TABLE_2", rewards=_cash(prices["HallCalculate"])),
        Quest("UNLOCK_FACILITY", "HallCalculate_01", name="UNLOCK_CALCULATOR", rewards=_cash(prices["Mile"])),
        Quest("UNLOCK_STAFF", "Mile", rewards=_cash(100)),
        Quest("CLAIM_CAT_REWARD", rewards=_cash(100)),
        Quest("CREATE_NEW_DISH", rewards=_cash(200)),
        Quest("UPGRADE_YOUR_RESTAURANT", rewards=[sheets.consumable("Diamond", 5)]),
        Quest("SERVE_VISITOR", rewards=_cash(300)),
        Quest("UNLOCK_FACILITY", "HallStairsFlower_01", name="UNLOCK_STAIRS_FLOWER", rewards=_cash(400)),
        Quest("UNLOCK_STAFF", "Pip", rewards=_cash(400)),
        Quest("UNLOCK_STAFF", "Penny", rewards=ELEMENTS),
    ]


def _chore(code, tier):
    minutes = min(tier.minutes * CHORE_SHARE, 20)
    quantity = {
        "CREATE_NEW_DISH": 1 + tier.level // 20,
        "SERVE_VISITOR": 1 + tier.level // 25,
        "INCREASE_PROFIT": nice(economy.bills_a_minute(tier) * minutes, 100),
        # These two count from the first day on.
        "UPGRADE_MENU_RATING": nice(0.7 * (menu.rating_at(tier) - menu.rating_at(TIERS[0])), 5),
        "UPGRADE_SERVICE_RATING": nice(0.75 * staff.rating_at(tier), 5),
    }.get(code, nice(between(economy.BILLS_A_MINUTE, tier.level) * minutes, 5))
    return Quest(code, quantity=quantity)


def _openings(tier):
    """Setting the first table of each area that the tiers count on. These keep the room out of their names, or they
    would be hidden until it is open."""
    for kind in ("HallTable1", *(room + "ChairTable" for room in plan.ROOM_KINDS)):
        for slot, _ in facilities.Piece(tier.city, kind, 1).counted_slots():
            if slot % 100 == 1 and plan.AREA_TIERS[tier.city].get(plan.area_of(kind, slot, tier.city)) == tier.name:
                suffix = "" if slot == plan.FIRST_SLOT else f"#{slot}"
                yield Quest("UNLOCK_FACILITY", plan.default_model(kind, tier.city) + suffix)


def _furnishing(tier):
    """The most useful piece that is meant for this tier."""
    pieces = [
        piece for piece in facilities.pieces_of(tier.city)
        if piece.level == tier.level and not piece.is_given and not plan.is_opener(piece.kind) and piece.kind != "HallTable1"
        and not (piece.goal_stage and piece.level == plan.opening_tier(piece.kind, plan.FIRST_SLOT, tier.city).level)]
    for piece in sorted(pieces, key=lambda piece: (piece.kind != "HallWineCabinet" or piece.star > 1, piece.star))[:1]:
        code, model = "UNLOCK_FACILITY" if piece.star == 1 else "UPGRADE_FACILITY", plan.default_model(piece.kind, tier.city)
        yield Quest(code, model, piece.star, f"{code}_{model}_{piece.star}")


def _prizes(tier, turn):
    size = 1 + tier.level // 8
    cash = _cash(nice(economy.bills_a_minute(tier) * max(tier.minutes * economy.PRIZE_SHARE, 1), 100))
    return [
        cash,
        [sheets.consumable("TrainingBook", 1 + size)],
        cash,
        ELEMENTS,
        [sheets.consumable("YummyCookie", 2 * size) if tier.level > 15 else sheets.consumable("Diamond", 5)],
    ][turn % 5]


def main_line():
    quests = _opening()
    hired = {quest.subject for quest in quests}
    chores = cycle(CHORES)
    for tier in TIERS[2 : LAST_TIER.level]:
        hires = [Quest("UNLOCK_STAFF", m.name) for m in staff.MEMBERS if m.joins == tier.name and m.name not in hired]
        furnishing = [] if hires and tier.level > 5 else _furnishing(tier)
        # The chore comes first: it can be done while the tier, or the flight, is still out of reach.
        steps = [_chore(next(chores), tier), *_openings(tier), *hires, *furnishing]
        for quest in steps:
            quest.rewards = _prizes(tier, len(quests))
            quests.append(quest)

    numbers = Counter()
    for quest in quests:
        while not quest.name or quest.name in OLD_LINE:
            numbers[quest.code] += 1
            quest.name = f"{quest.code}_{numbers[quest.code]}"
    return quests


def write():
    quests = main_line()
    sheets.write("ProgressionQuestConfig", ({
        "QuestName": quest.name, "CodeName": quest.code, "QuestNameLoc": f"Quest_{quest.code}",
        "QuestNameParam": quest.subject, "Quantity": quest.quantity,
        "IconQuestGroup": quest.icon[0], "IconQuestName": quest.icon[1],
    } for quest in quests))
    sheets.write("ProgressionQuestRewardConfig", (
        {"QuestName": quest.name, **reward} for quest in quests for reward in quest.rewards))
