#!/usr/bin/env python3
"""Writes the campaign content: the level templates (assets/levels/campaign/), the level catalogue
(assets/configs/levels.json), the campaign sheet's default pages (assets/balance/campaign/) and the
manifest entries of the templates. The output is committed; tests/battle/campaign checks it.

    tools/campaign/make_campaign.py [repository root]

The same run always writes the same files (a fixed seed). Difficulty rises along the funnel: more
buildings, more bots, stronger bot upgrades and harder labels on the later stages of a level.
"""
import csv
import json
import math
import os
import random
import sys

LEVELS = 30
REPEAT_FROM = 11
ASPECT = 9.0 / 16.0  # portrait: half width = size * ASPECT
MARGIN = 0.35
MIN_GAP = 0.7  # space between two buildings' areas, so lanes fit between them
SKINS = {"Building": "bot_buildings", "Fighter": "bot_fighters", "Leader": "bot_leaders", "Color": "bot_colors"}
ABILITY_LEADERS_FROM = 4  # the first absolute level (a stage of the funnel) whose bots lead with an ability
SKILLED_SKINS_FROM = 6  # the first absolute level whose bots' buildings and fighters carry skin skills
LATER_ABILITIES_FROM = 8  # freeze, poison, sabotage and shield lead the first bot in turn
MIXED_ABILITIES_FROM = 16  # the first four abilities lead in turn again, beside the later ones
ALL_ABILITIES_FROM = 20  # any of the eight
LATER_ABILITY_LEADERS = ["bot_leaders_freeze", "bot_leaders_poison", "bot_leaders_sabotage", "bot_leaders_shield"]
MIXED_ABILITY_LEADERS = ["bot_leaders_speedup_freeze", "bot_leaders_berserker_poison",
                         "bot_leaders_invincibility_sabotage", "bot_leaders_boost_shield"]
MAX_UPGRADES = 3
NEUTRAL_UPGRADES = 3


def absolute_level(level, stage, looped):
    # The player's level number of a stage: the linear funnel counts every stage before it; the
    # repeat funnel comes after the whole linear one.
    if looped:
        return sum(stages_of(n) for n in range(1, LEVELS + 1)) + 1
    return sum(stages_of(n) for n in range(1, level)) + stage + 1


def leaders_of(absolute):
    # A new player meets the abilities a few at a time: none on the first levels, then the four
    # timed ones, then each later ability in turn leading the first bot, then each first ones again
    # beside a later one, and from then on any of the eight.
    if absolute < ABILITY_LEADERS_FROM:
        return "bot_leaders_plain"
    if absolute < LATER_ABILITIES_FROM:
        return "bot_leaders_ability"
    if absolute < MIXED_ABILITIES_FROM:
        return LATER_ABILITY_LEADERS[(absolute - LATER_ABILITIES_FROM) % len(LATER_ABILITY_LEADERS)]
    if absolute < ALL_ABILITIES_FROM:
        return MIXED_ABILITY_LEADERS[(absolute - MIXED_ABILITIES_FROM) % len(MIXED_ABILITY_LEADERS)]
    return "bot_leaders_all"


def skins_of(level, stage, looped):
    absolute = absolute_level(level, stage, looped)
    skins = dict(SKINS, Leader=leaders_of(absolute))
    if absolute >= SKILLED_SKINS_FROM:
        # The bots' buildings and fighters carry skin skills once the player knows the basics.
        skins.update(Building="bot_buildings_skills", Fighter="bot_fighters_skills")
    return skins


def tier(level):
    if level == 1:
        return "tutorial"
    if level <= 7:
        return "easy"
    if level <= 18:
        return "normal"
    return "hard"


def stages_of(level):
    if level == 1:
        return 1
    if level <= 5:
        return 2
    if level <= 15:
        return 3
    return 4


def bots_of(level, stage, stages):
    if level <= 5:
        return 1
    if level <= 12:
        return 1 if stage == 0 else 2
    if level <= 20:
        return 2 if stage < stages - 1 else 3
    return 3 if stage < stages - 1 else 4


def buildings_of(level, stage):
    if level == 1:
        return 5
    return min(24, 5 + level // 2 + stage * 2)


def difficulty_of(level, stage, stages, looped):
    last = stage == stages - 1
    if looped:
        return "EXTRA_HARD" if last and level % 3 == 0 else ("HARD" if last else "NORMAL")
    if last and level >= 10 and level % 5 == 0:
        return "EXTRA_HARD"
    if last and level >= 4:
        return "HARD"
    return "NORMAL"


def rewards_of(difficulty, last):
    if last:
        return "level_complete"
    return {"NORMAL": "stage_win", "HARD": "stage_win_hard", "EXTRA_HARD": "stage_win_extra_hard"}[difficulty]


def layout(rng, count, bots):
    """Buildings of one stage: the player's at the bottom, the bots' at the top, neutrals between."""
    size = 5.5 + 0.2 * count
    half_w, half_h = size * ASPECT, size
    placed = []

    def fits(x, y, r):
        if abs(x) + r + MARGIN > half_w or abs(y) + r + MARGIN > half_h:
            return False
        return all(math.hypot(x - px, y - py) >= r + pr + MIN_GAP for px, py, pr, _ in placed)

    def place(kind, y_range, scale):
        r = 0.5 * scale
        for _ in range(5000):
            x = rng.uniform(-half_w + r + MARGIN, half_w - r - MARGIN)
            y = rng.uniform(*y_range)
            if fits(x, y, r):
                placed.append((round(x, 2), round(y, 2), r, (kind, scale)))
                return
        raise SystemExit(f"no room for a {kind} building among {count}")

    place("Player", (-half_h + 1.0, -half_h * 0.55), 1.2)
    for _ in range(bots):
        place("Bot", (half_h * 0.35, half_h - 1.0), 1.2)
    for _ in range(count - 1 - bots):
        place("Neutral", (-half_h * 0.8, half_h * 0.8), rng.choice([0.8, 1.0, 1.0, 1.2]))
    buildings = []
    for i, (x, y, r, (kind, scale)) in enumerate(placed):
        entry = {"name": f"b{i + 1}", "position": [x, y], "scale": scale}
        if kind != "Neutral":
            entry["spawn"] = kind
        buildings.append(entry)
    return size, buildings


# The first battle's populations, over the battle's stats (the base starts at 10 and every side
# grows about one unit a second up to 40). The building the hand points at starts at 3 and never
# holds more than 12, so the base's first send takes it whenever it is made; the next neutral one
# (up to 20) falls to the base alone once it has grown. The enemy's base starts at 3 and grows a unit
# every ten seconds: its few fighters cannot take a building that regrows while they travel, so the
# player who follows the teacher is never overrun.
FIRST_TARGET_POPULATION = {"startAmount": 3, "limitAmount": 12}
SECOND_TARGET_POPULATION = {"startAmount": 8, "limitAmount": 20}
FIRST_ENEMY_BASE_POPULATION = {"startAmount": 3, "spawnSpeed": 0.1}


def first_battle_tutorial(buildings):
    """The first send shown by the hand (the player's building to the nearest neutral one), then two
    captures the teacher asks for: another neutral building and the enemy's base. The buildings the
    steps name get their populations here."""
    player = next(b for b in buildings if b.get("spawn") == "Player")
    bot = next(b for b in buildings if b.get("spawn") == "Bot")
    px, py = player["position"]
    neutrals = sorted((b for b in buildings if "spawn" not in b),
                      key=lambda b: math.hypot(b["position"][0] - px, b["position"][1] - py))
    neutrals[0]["population"] = {"override": dict(FIRST_TARGET_POPULATION)}
    neutrals[1]["population"] = {"override": dict(SECOND_TARGET_POPULATION)}
    bot["population"] = {"override": dict(FIRST_ENEMY_BASE_POPULATION)}
    return {
        "tutorialId": "level_01",
        "delayBeforeStart": 0.5,
        "tutorialSteps": [
            {"isNecessaryToUseSources": True, "source": [player["name"]],
             "isNecessaryToUseTarget": True, "target": neutrals[0]["name"],
             "description": "Tutorial/Level1/Send", "isShowHandTutorial": True, "isShowTeacher": True},
            {"target": neutrals[1]["name"], "description": "Tutorial/Level1/Grow", "isShowTeacher": True},
            {"target": bot["name"], "description": "Tutorial/Level1/Capture", "isShowTeacher": True},
        ],
    }


MECHANICS_FROM = 5  # the first template level that carries battle mechanics


def mechanics_of(level, stage):
    """The mechanics a stage of a template level carries: one new kind at a time along the funnel,
    then two at once."""
    if level < MECHANICS_FROM:
        return []
    fixed = {5: ["bonus"], 6: ["shield"], 7: ["bonus", "shield"], 8: ["turret", "shield"], 9: ["turret"],
             10: ["propaganda"], 11: ["propaganda", "bonus"], 12: ["zones"]}
    if level in fixed:
        return fixed[level]
    kinds = ["bonus", "shield", "turret", "propaganda", "zones"]
    first = kinds[(level + stage) % len(kinds)]
    second = kinds[(level * 3 + stage + 2) % len(kinds)]
    return [first] if first == second else [first, second]


def distance(a, b):
    return math.hypot(a["position"][0] - b["position"][0], a["position"][1] - b["position"][1])


def place_mechanics(rng, level, stage, buildings, size):
    """Puts the stage's mechanics on its buildings (and zones on the stage) and returns the stage's
    speed zones. The player's base never carries one; bonuses and turrets sit on neutral buildings,
    so a player meets them on the way; a shield goes on a bot's base (up from the start) or, without
    a turret beside it, on a neutral building (up once taken)."""
    kinds = mechanics_of(level, stage)
    player = next(b for b in buildings if b.get("spawn") == "Player")
    bots = [b for b in buildings if b.get("spawn") == "Bot"]
    free = [b for b in buildings if "spawn" not in b]
    zones = []

    def take_neutral(near):
        # The free neutral building nearest to a point between the player's base and near.
        px, py = player["position"]
        nx, ny = near["position"]
        point = {"position": [(px + nx) / 2, (py + ny) / 2]}
        candidate = min(free, key=lambda b: distance(b, point))
        free.remove(candidate)
        return candidate

    target_bot = bots[0] if bots else player
    if "turret" in kinds:
        turret = take_neutral(target_bot)
        turret["turret"] = {"config": "turret_guard"}
    if "shield" in kinds:
        shielded = bots[0] if "turret" in kinds and bots else take_neutral(target_bot)
        shielded["shield"] = {"config": "shield"}
    if "bonus" in kinds:
        bonus = take_neutral(player if not bots else bots[-1])
        bonus["bonus"] = {"config": "bonus", "amount": 10 + 5 * (level // 10)}
    if "propaganda" in kinds and free:
        centre = {"position": [0, 0]}
        propaganda = min(free, key=lambda b: distance(b, centre))
        free.remove(propaganda)
        others = sorted((b for b in buildings if b is not propaganda and b is not player),
                        key=lambda b: distance(b, propaganda))
        propaganda["propaganda"] = {"config": "propaganda", "links": [b["name"] for b in others[:2]]}
    if "zones" in kinds:
        # A slowing patch on the way from the player's base toward the bots, and a fast one beside it.
        px, py = player["position"]
        tx, ty = target_bot["position"]
        half_w = size * ASPECT
        for config, t, radius in (("slow", 0.45, 1.0), ("fast", 0.7, 0.8)):
            x = px + (tx - px) * t + rng.uniform(-0.4, 0.4)
            y = py + (ty - py) * t
            x = max(-half_w + radius, min(half_w - radius, x))
            zones.append({"config": config, "position": [round(x, 2), round(y, 2)], "radius": radius})
    return zones


def upgrades(pairs):
    return [(name, value) for name, value in pairs if value is not None]


def factor(base, per_strength, strength):
    return round(base + per_strength * strength, 3)


def stage_record(level, stage, stages, looped):
    """A stage's balance: its label, the neutral buildings' and the bots' factors on their upgrade
    values, the bots' groups and the rewards. Strength grows with the level, the stage and a repeat
    pass; the factors grow with it, slowly."""
    bots = bots_of(level, stage, stages)
    difficulty = difficulty_of(level, stage, stages, looped)
    push = 3 if looped else 0
    strength = level + stage + push
    # Neutral buildings start at about half of what a fresh base holds, stop at about a quarter of a
    # base's limit and regrow at a fifth of its pace: one base's send takes one, and they never
    # outgrow the bases.
    neutral = upgrades([("Start", factor(0.5, 0.005, strength)), ("Limit", factor(0.25, 0.003, strength)),
                        ("Spawn", factor(0.2, 0.003, strength))])
    if level == 1:
        # The tutorial's bot grows slower than the player and holds less, so following the teacher wins.
        bot_factors = [("Start", 0.5), ("Spawn", 0.4), ("Limit", 0.6)]
    else:
        # From well below the player's numbers early on, so a player who expands wisely wins the
        # first levels, to above them late; the last stage of a level presses harder.
        rush = {"NORMAL": 0.0, "HARD": 0.05, "EXTRA_HARD": 0.1}[difficulty]
        if tier(level) == "hard":
            # The hard levels start a step above: their V4 bots wait for an edge before they move.
            bot_factors = [("Start", factor(0.9, 0.01, strength)),
                           ("Spawn", round(factor(0.85, 0.015, strength) + rush, 3)),
                           ("Limit", factor(0.9, 0.01, strength))]
        else:
            bot_factors = [("Start", factor(0.5, 0.02, strength)),
                           ("Spawn", round(factor(0.38, 0.03, strength) + rush, 3)),
                           ("Limit", factor(0.65, 0.015, strength))]
    return {
        "difficulty": difficulty,
        "neutral": neutral,
        "bots": {
            "max_count": bots,
            "preset_group_id": "presets_" + tier(level),
            "behaviour_group_id": "behaviours_" + tier(level),
            "skins": skins_of(level, stage, looped),
            "upgrades": upgrades(bot_factors),
        },
        "rewards": rewards_of(difficulty, stage == stages - 1),
    }


def builtin_stage(record):
    bots = record["bots"]
    return {"difficulty": record["difficulty"], "neutral": [list(p) for p in record["neutral"]],
            "bots": {"maxCount": bots["max_count"], "presetGroupId": bots["preset_group_id"],
                     "behaviourGroupId": bots["behaviour_group_id"], "skins": bots["skins"],
                     "upgrades": [list(p) for p in bots["upgrades"]]},
            "winRewardsId": record["rewards"]}


def stage_columns():
    columns = ["id"]
    for s in range(4):
        p = f"stages[{s}]."
        columns += [p + "stage_index", p + "difficulty"]
        for u in range(NEUTRAL_UPGRADES):
            columns += [p + f"neutral.upgrades[{u}].type", p + f"neutral.upgrades[{u}].value"]
        columns += [p + "bots.max_count", p + "bots.preset_group_id", p + "bots.behaviour_group_id"]
        columns += [p + f"bots.skins.{kind}" for kind in ("Fighter", "Building", "Color", "Style", "Leader")]
        for u in range(MAX_UPGRADES):
            columns += [p + f"bots.upgrades[{u}].type", p + f"bots.upgrades[{u}].value"]
        columns += [p + "win_rewards.rewards_id"]
    return columns


def stage_row(level_id, records):
    row = {"id": level_id}
    for s, record in enumerate(records):
        p = f"stages[{s}]."
        row[p + "stage_index"] = s
        row[p + "difficulty"] = record["difficulty"]
        for u, (name, value) in enumerate(record["neutral"]):
            row[p + f"neutral.upgrades[{u}].type"] = name
            row[p + f"neutral.upgrades[{u}].value"] = value
        bots = record["bots"]
        row[p + "bots.max_count"] = bots["max_count"]
        row[p + "bots.preset_group_id"] = bots["preset_group_id"]
        row[p + "bots.behaviour_group_id"] = bots["behaviour_group_id"]
        for kind, group in bots["skins"].items():
            row[p + f"bots.skins.{kind}"] = group
        for u, (name, value) in enumerate(bots["upgrades"]):
            row[p + f"bots.upgrades[{u}].type"] = name
            row[p + f"bots.upgrades[{u}].value"] = value
        row[p + "win_rewards.rewards_id"] = record["rewards"]
    return row


def write_csv(path, columns, rows):
    with open(path, "w", newline="") as file:
        writer = csv.DictWriter(file, fieldnames=columns, lineterminator="\n")
        writer.writeheader()
        for row in rows:
            writer.writerow(row)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    assets = os.path.join(root, "assets")
    rng = random.Random(20261228)
    # Mechanics draw from their own generator, so the layouts stay as they were.
    mechanics_rng = random.Random(20261230)
    os.makedirs(os.path.join(assets, "levels", "campaign"), exist_ok=True)
    os.makedirs(os.path.join(assets, "balance", "campaign"), exist_ok=True)

    ids = [f"level_{n:02d}" for n in range(1, LEVELS + 1)]
    linear_rows, looped_rows, catalogue_levels = [], [], []
    for n, level_id in enumerate(ids, start=1):
        count = stages_of(n)
        stages, sizes = [], []
        for s in range(count):
            size, buildings = layout(rng, buildings_of(n, s), bots_of(n, s, count))
            sizes.append(size)
            stage = {"camera": {"position": [0, 0, -10], "size": round(size, 2)}, "buildings": buildings}
            zones = place_mechanics(mechanics_rng, n, s, buildings, size)
            if zones:
                stage["speedZones"] = zones
            stages.append(stage)
        if n == 1:
            # The first battle teaches by playing: its stage carries the level tutorial.
            stages[0]["hasCustomTutorial"] = True
            stages[0]["tutorial"] = first_battle_tutorial(stages[0]["buildings"])
        template = {"name": level_id, "camera": {"position": [0, 0, -10], "size": round(max(sizes), 2)},
                    "stages": stages}
        if n == 2:
            # The first battle without a tutorial shows the basic move with the hand hint.
            template["handHint"] = {"showDelay": 1.5}
        with open(os.path.join(assets, "levels", "campaign", level_id + ".json"), "w") as file:
            json.dump(template, file, indent=1)
            file.write("\n")
        linear = [stage_record(n, s, count, False) for s in range(count)]
        looped = [stage_record(n, s, count, True) for s in range(count)] if n >= REPEAT_FROM else []
        linear_rows.append(stage_row(level_id, linear))
        if looped:
            looped_rows.append(stage_row(level_id, looped))
        # The built-in stages equal the sheet's default pages, so the campaign plays without them.
        catalogue_levels.append({"id": level_id, "template": "levels/campaign/" + level_id,
                                 "linearStages": [builtin_stage(r) for r in linear],
                                 "loopedStages": [builtin_stage(r) for r in looped]})

    balance = os.path.join(assets, "balance", "campaign")
    write_csv(os.path.join(balance, "linear_levels.csv"), ["id"], [{"id": i} for i in ids])
    write_csv(os.path.join(balance, "looped_levels.csv"), ["id"], [{"id": i} for i in ids[REPEAT_FROM - 1:]])
    write_csv(os.path.join(balance, "linear_stages.csv"), stage_columns(), linear_rows)
    write_csv(os.path.join(balance, "looped_stages.csv"), stage_columns(), looped_rows)
    reward_columns = ["id"] + [f"rewards[{r}].reward.{c}" for r in range(2) for c in ("type", "id", "amount")]
    reward_sets = [
        ("stage_win", [("CURRENCY_BY_LEVEL", "Soft", 1)]),
        ("stage_win_hard", [("CURRENCY_BY_LEVEL", "Soft", 2)]),
        ("stage_win_extra_hard", [("CURRENCY_BY_LEVEL", "Soft", 3), ("CURRENCY", "Hard", 5)]),
        ("level_complete", [("CURRENCY_BY_LEVEL", "Soft", 2), ("CURRENCY", "Hard", 2)]),
    ]
    rows = []
    for set_id, rewards in reward_sets:
        row = {"id": set_id}
        for r, (kind, currency, amount) in enumerate(rewards):
            row[f"rewards[{r}].reward.type"] = kind
            row[f"rewards[{r}].reward.id"] = currency
            row[f"rewards[{r}].reward.amount"] = amount
        rows.append(row)
    write_csv(os.path.join(balance, "stage_rewards.csv"), reward_columns, rows)

    catalogue = {"levels": catalogue_levels,
                 "linearFunnel": ids, "repeatFunnel": ids[REPEAT_FROM - 1:]}
    with open(os.path.join(assets, "configs", "levels.json"), "w") as file:
        # One level a line, so a change to a level is a change to its line.
        levels = ",\n    ".join(json.dumps(level) for level in catalogue["levels"])
        file.write('{\n  "levels": [\n    ' + levels + '\n  ],\n')
        file.write('  "linearFunnel": ' + json.dumps(catalogue["linearFunnel"]) + ",\n")
        file.write('  "repeatFunnel": ' + json.dumps(catalogue["repeatFunnel"]) + "\n}")
        file.write("\n")

    # The manifest is read and written as JSON; the campaign's entries keep their places, new ones
    # go last, and the file keeps one entry a line so a change to an asset is a change to its line.
    manifest_path = os.path.join(assets, "manifest.json")
    with open(manifest_path) as file:
        manifest = json.load(file)
    entries = manifest["assets"]
    ours = {f"levels/campaign/{i}": {"path": f"levels/campaign/{i}.json", "type": "json"} for i in ids}
    ours["configs/levels"] = {"path": "configs/levels.json", "type": "json"}
    ours["configs/meta"] = {"path": "configs/meta.json", "type": "json"}
    for key in [key for key in entries if key.startswith("levels/campaign/") and key not in ours]:
        del entries[key]
    entries.update(ours)
    lines = [f"    {json.dumps(key)}: {json.dumps(value)}" for key, value in entries.items()]
    others = {key: value for key, value in manifest.items() if key != "assets"}
    with open(manifest_path, "w") as file:
        file.write('{\n  "assets": {\n' + ",\n".join(lines) + "\n  }")
        for key, value in others.items():
            file.write(",\n  " + json.dumps(key) + ": " + json.dumps(value))
        file.write("\n}\n")

if __name__ == "__main__":
    main()
