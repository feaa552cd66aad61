"""The leaderboard events: their lengths, the opponents' curves, milestones and rank prizes."""

import json
from calendar import timegm
from itertools import chain, cycle, islice
from math import exp, sqrt

import economy
import event_map
import sheets
import staff
from pace import CITIES, DAY, nice, tiers_of
from seasons import PRIZE_KINDS, SEASONS

HOUR = 3600
BEGINNER_DAYS, SEASON_DAYS = 3, 4  # five would ask for milestone sets of their own
OPPONENTS = 29

# The strongest opponents end at this share of an active player's score, and the others evenly below them.
STRONGEST = 0.92
# The last milestone asks for this share of it.
LADDER = 0.85
MILESTONES = 20

BILLS_A_MINUTE = 2.6
SERVE, DEVELOP, BOOST = "SERVE_TABLE", "DEVELOP_MENU", "USE_BOOSTER"
OPENING_QUESTS = [(SERVE, 2), (SERVE, 4), (SERVE, 6), (DEVELOP, 1), (SERVE, 8), (BOOST, 1)]
LOOPING_QUESTS = [
    (SERVE, 8), (SERVE, 12), (SERVE, 10), (SERVE, 15), (DEVELOP, 1), (SERVE, 10), (SERVE, 12), (SERVE, 8), (SERVE, 15), (BOOST, 1)]

# First rank, last rank, diamonds, training books, cookies.
RANK_BANDS = [(1, 1, 150, 12, 15), (2, 2, 100, 9, 12), (3, 3, 70, 7, 9), (4, 10, 40, 4, 6), (11, 20, 20, 2, 3), (21, OPPONENTS + 1, 10, 1, 0)]


def _consumable(name, amount):
    return "Consumables", name, amount


def _quest_score(code, quantity):
    return 10 * quantity if code == SERVE else 60


def _quests_done(minutes):
    """The scores of the quests that so much play completes."""
    bills = minutes * BILLS_A_MINUTE
    for code, quantity in chain(OPENING_QUESTS, cycle(LOOPING_QUESTS)):
        bills -= quantity if code == SERVE else 0
        if bills < 0:
            return
        yield _quest_score(code, quantity)


def _tracks(city):
    """The free and the pass's everyday prizes. The free ones bring what the quests use up."""
    size = CITIES.index(city) + 1
    cash = nice(economy.bills_a_minute(tiers_of(city)[2]) * 3, 100)
    elements = [("ResourceStorage", f"DishElementNo{number}", 2) for number in (1, 2, 3)]
    free = [
        _consumable("Cash", cash), _consumable("BoostTip", 1), *elements, _consumable("Diamond", 5),
        _consumable("BoostCustomer", 1), _consumable("TrainingBook", 1 + size), _consumable("Energy", 30)]
    paid = [
        _consumable("Diamond", 30), _consumable("Cash", 4 * cash), _consumable("TrainingBook", 4 + 2 * size),
        _consumable("BoostCookingTime", 3), _consumable("Energy", 100), _consumable("YummyCookie", 6 * size),
        ("ResourceStorage", "FourLeafClover", 10)]
    return free, paid


def _track(everyday, specials):
    """`specials` stand at even distances, with the last of them at the top."""
    prizes = list(islice(cycle(everyday), MILESTONES - len(specials)))
    for number, special in enumerate(specials, 1):
        prizes.insert(MILESTONES * number // len(specials) - 1, special)
    return prizes


def _write_milestones(family, name, top_score, growth, free_specials, paid_specials):
    steps = [growth**step for step in range(MILESTONES)]
    for city in CITIES:
        free, paid = _tracks(city)
        sheets.write(f"{family}MilestoneConfig", ({
            "MilestoneID": number, "RequiredScore": nice(LADDER * top_score * step / sum(steps)),
            **sheets.resource(*free_prize, "FreeResource{}"),
            **dict(zip(("PreminumResourceGroup", "PremiumResourceName", "PremiumResourceValue"), paid_prize)),
        } for number, (step, free_prize, paid_prize) in enumerate(
            zip(steps, _track(free, free_specials), _track(paid, paid_specials)), 1)), f"events/{name}/milestones/{city}")


def _rank_rows(trophy):
    for first, last, *amounts in RANK_BANDS:
        prizes = [_consumable(*prize) for prize in zip(("Diamond", "TrainingBook", "YummyCookie"), amounts) if prize[1]]
        codes = ["{}|{}|{}".format(*prize) for prize in ([trophy] if last <= 3 else []) + prizes]
        yield {"RankMin": first, "RankMax": last, "Rewards": json.dumps(codes, separators=(",", ":"))}


def _write_rules(family, name, days, top_score, trophy, **params):
    params = {
        "EventNameType": name, "EventNameLocalized": f"Event{name}_Name", "EventActiveTotalSeconds": days * 24 * HOUR,
        "EventRewardingTotalSecs": 2 * HOUR, "LDBMaxUsers": OPPONENTS, "LDBShowUsers": OPPONENTS + 1,
        "EventDelayRefreshTotalSecs": 120, "ConvertDiamondPerEventCurrency": nice(top_score / 1200, 1),
        "MinimumDiamondBuyMilestone": 5, "EmailLiveTimeAfterReadingInSeconds": 7 * 24 * HOUR, **params}
    layer = f"events/{name}/rules"
    sheets.write(f"{family}SingleParamsConfig", (
        {"Param": key, "ValueString" if isinstance(value, str) else "ValueInt": value} for key, value in params.items()), layer)
    sheets.write(f"{family}RewardsConfig", _rank_rows(trophy), layer)


def _outfits(event):
    return [("SkinStaff", f"{member}_{event}", 1) for member in staff.EVENT_OUTFITS[event]]


def _write_beginner():
    family, name = "EventLDBBeginner", "Beginner"
    done = list(_quests_done(BEGINNER_DAYS * DAY))
    # The strongest opponent does 0.7 A sqrt(t) quests, and up to a fifth more by luck.
    pace = STRONGEST * len(done) / (0.7 * 1.2 * sqrt(BEGINNER_DAYS * 24 * HOUR))
    first, second, trophy = _outfits("WelcomeEvent")
    _write_rules(
        family, name, BEGINNER_DAYS, sum(done), trophy, EventComingSoonTotalSecs=300, LoopQuestIndex=len(OPENING_QUESTS) + 1,
        ScoreMinimum=20, ScoreParamA1=round(pace * 1000), ScoreParamA2=1000, ScoreParamB1=600, ScoreParamB2=1)
    _write_milestones(family, name, sum(done), 1.12, [first], [second, _consumable("Diamond", 150)])
    sheets.write("EventLDBBeginnerQuestConfig", ({
        "QuestIndex": number, "QuestCode": code, "LocalizeQuestName": f"EventQuest_{code}", "Quantity": quantity,
        "Score": _quest_score(code, quantity),
    } for number, (code, quantity) in enumerate(OPENING_QUESTS + LOOPING_QUESTS, 1)), f"events/{name}/rules")


def _write_season(season):
    family = "EventLDBFake"
    top_score = event_map.earnings(SEASON_DAYS * DAY)
    # The strongest opponent has A (e^Bt - 1), which steepens as a growing restaurant's takings do.
    steepness = 1.2
    _write_rules(
        family, season.name, SEASON_DAYS, top_score, ("Frame", season.frame, 1), EventComingSoonTotalSecs=600,
        CatSupplyEventLDBCurrency=1500, ScoreMinimum=100, ScoreParamA1=nice(STRONGEST * top_score / (exp(steepness) - 1)),
        ScoreParamA2=1, ScoreParamB1=1, ScoreParamB2=round(SEASON_DAYS * 24 * HOUR / steepness))
    pieces = [("Facility", season.model(kind), 1) for kind in PRIZE_KINDS]
    outfits = _outfits(season.name)
    _write_milestones(family, season.name, top_score, 1.24, [*pieces[:3], outfits[0]], [outfits[1], *pieces[3:], outfits[2]])


def write():
    _write_beginner()
    for season in SEASONS:
        _write_season(season)
    sheets.write("EventLDBFakeActiveTimeConfigs", ({
        "StartDateTime": first, "EndDateTime": last, "StartTimestamp": timegm(first.timetuple()),
        "EndTimestamp": timegm(last.timetuple()) + 24 * HOUR - 1, "EventName": name,
    } for first, last, name in sorted((*window, season.name) for season in SEASONS for window in season.windows)))
