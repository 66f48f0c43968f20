#!/usr/bin/env bash
# Regenerates the quests runs (headless, --seed 3, the quests open from level 2):
#  1. battle: consent, the dev win (the level turns 2 and both collections open), continue, play,
#     an autoplayed battle to its win screen; prints the quests' saved counts;
#  2. collect: the same, then the "GAME/Quests" page's "Complete All Quests" and the first quest's
#     "COLLECTED" (a scripted run presses the page's buttons through the input script's "devtool"
#     step); prints the saved keys, the daily points against the collected quest's trophy amount and
#     the "meta_progression" events;
#  3. killed right after the first commit that writes the daily points, then the next start: the
#     collected flag and the points are both there, or neither;
#  4. a corrupt "quest_last_reset_timer_weekly_quest": one log line, the weekly collection resets,
#     the daily keeps its collected quest.
# Usage: shots-57/run.sh [BREVOK] (default build/test/brevok); writes into shots-57/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dev-panel --seed 3 --dt 0.0166 --remote-config "$here/remote.json" "$@"; }
keys() {
    sqlite3 "$1/settings.db" "select key, value from settings where key like 'quest_data.%' or key like 'quest_last_reset_timer_%'
                              or key like '%trophy_road_points' or key like 'trophy_reward_%' order by key"
}
pair() {
    sqlite3 "$1/settings.db" "select key, value from settings where key in
        ('quest_data.daily_fight.daily_quest', 'daily_quest_trophy_road_points') order by key"
}

run --data-dir "$out/battle" --input-script "$here/battle.txt" --frames 9000 >"$out/battle.log" 2>&1
echo "== after the autoplayed battle"; keys "$out/battle" | grep -v '|False$'

run --data-dir "$out/collect" --input-script "$here/collect.txt" --frames 9000 >"$out/collect.log" 2>&1
echo "== after Complete All Quests and the collect"; keys "$out/collect"
amount=$(python3 -c "import json; q=json.load(open('$here/../assets/configs/quests.json'))['collections'][0]['quests'][0]; print(q['id'], q['trophyRewardAmount'])")
echo "collected quest and its trophy amount: $amount"
echo "meta_progression events: $(cat "$out/collect"/analytics_*.jsonl | grep -c '"name":"meta_progression"')"
cat "$out/collect"/analytics_cloud.jsonl | grep '"name":"meta_progression"' | python3 -c '
import json, sys
for line in sys.stdin:
    p = json.loads(line)["params"]
    if p["action"] in ("claim", "complete") and p["id"] in ("daily_fight", "daily_quest_trophy"):
        print(" ", p["id"], p["type"], p["progress"], p["action"])'
grep -h "collect_stars" "$out/collect.log" | head -1 || true

run --data-dir "$out/kill" --input-script "$here/collect.txt" --frames 9000 --kill-after-commit daily_quest_trophy_road_points \
    >"$out/kill.log" 2>&1 || echo "exit $? (killed after the commit of daily_quest_trophy_road_points)"
echo "== killed"; pair "$out/kill"
run --data-dir "$out/kill" --input-script "$here/menu.txt" --frames 600 >"$out/kill_next.log" 2>&1
echo "== the next start"; pair "$out/kill"

rm -rf "$out/corrupt" && cp -r "$out/collect" "$out/corrupt"
sqlite3 "$out/corrupt/settings.db" "update settings set value = 'last Monday' where key = 'quest_last_reset_timer_weekly_quest'"
run --data-dir "$out/corrupt" --input-script "$here/menu.txt" --frames 600 >"$out/corrupt.log" 2>&1
echo "== a corrupt weekly reset time"; grep "quest_last_reset_timer_" "$out/corrupt.log" || true
sqlite3 "$out/corrupt/settings.db" "select key, value from settings where key like 'quest_last_reset_timer_%'
    or key in ('quest_data.daily_fight.daily_quest', 'quest_data.weekly_wins.weekly_quest.win_game_id',
               'daily_quest_trophy_road_points', 'weekly_quest_trophy_road_points') order by key"
echo "before: $(sqlite3 "$out/collect/settings.db" "select value from settings where key = 'quest_data.weekly_wins.weekly_quest.win_game_id'")"
