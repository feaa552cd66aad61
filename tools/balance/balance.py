#!/usr/bin/env python3
"""Writes the sheets that follow from the curves in this folder, and prints the pace that they aim for."""

import economy
import event_map
import facilities
import leaderboards
import menu
import quests
import staff
import world
from pace import CITIES, DAY, STAGES, TIERS, top_tier


def print_pace(prices):
    print(f"{'tier':12}{'day':>6}{'bills/min':>11}{'a piece':>11}  facility, service, menu")
    # Days of visits: the first sitting comes before them.
    minutes = -sum(tier.minutes for tier in TIERS if tier.medal == TIERS[0].medal)
    for tier, ratings in world.thresholds().items():
        print(f"{tier.name:12}{max(minutes, 0) / DAY:6.1f}{economy.bills_a_minute(tier):11,.0f}{prices.unit[tier]:11,.0f}  {ratings}")
        minutes += tier.minutes
        minutes += sum(stage.goal_minutes + stage.fare_minutes for stage in STAGES if top_tier(stage.medal) == tier)


def main():
    prices = economy.Prices()
    for city in CITIES:
        layer = None if city == TIERS[0].city else f"cities/{city}"
        facilities.write(city, layer, prices)
        world.write_city(city, layer)
    menu.write(prices)
    staff.write(prices)
    world.write(prices)
    quests.write()
    event_map.write(prices)
    leaderboards.write()
    print_pace(prices)


if __name__ == "__main__":
    main()
