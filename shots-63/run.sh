#!/usr/bin/env bash
# Regenerates the daily operations' runs (headless, --dev-panel, --dt 0.0166, the shipped remote
# values, which switch the mode on):
#  1. mission.txt on a data folder set with sqlite3 to the mode's opening level: consent, today's
#     mission 1 from the main menu's dev/daily_ops row, the battle's dev win and the win screen's
#     continue. Prints the saved day ("daily_operations.runtime": mission 1 completed, one launch),
#     the store's currencies before and after with the mission's win set, and the analytics
#     "level_start" and "level_finish" with their "level_type", "modifier_id" and "objective_id";
#  2. the same folder with the saved day moved to yesterday, then check.txt (the day check): the
#     day is made anew with roll number 1, one more history entry and yesterday's modifier left out;
#  3. headless screenshots: the mission's battle, its win screen.
# Usage: shots-63/run.sh [BREVOK] (default build/test/brevok); writes into shots-63/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
dt=0.0166
key() { sqlite3 "$1/settings.db" "select value from settings where key = '$2'"; }
currencies() { sqlite3 "$1/settings.db" "select key || '=' || value from settings where key like 'Currency_%' order by key" | tr '\n' ' '; }
# The opening level: the shipped sheet's configs page when it has one, else the config asset.
level="$(python3 "$here/unlock_level.py" "$here/..")"
# A data folder that has started once, at the opening level.
prepare() {
    "$brevok" --headless --data-dir "$1" --frames 1 --dt "$dt" >"$1.init.log" 2>&1
    sqlite3 "$1/settings.db" "insert or replace into settings values('absolute-level-num',0,$level)"
}
runtime() {
    python3 - "$(key "$1" daily_operations.runtime)" <<'PY'
import json, sys
data = json.loads(sys.argv[1])
day = data["CurrentRuntimeData"]
print(f'   day {day["_lastGeneratedLocalDateSerialized"]}: operation {day["CurrentOperationId"]}, modifier {day["CurrentModifierType"]}'
      f' (roll {day["CurrentDayModifierRollNumber"]}), CurrentDayLevelCount {day["CurrentDayLevelCount"]},'
      f' level {day["GeneratedFromAbsoluteLevelNum"]}')
for m in day["Missions"]:
    s = m["LevelSelection"]
    print(f'   mission {m["MissionNumber"]}: "IsCompleted": {str(m["IsCompleted"]).lower()} on {s["LevelId"]} stage {s["StageIndex"]}')
print(f'   UsedModifierTypesHistory {data["UsedModifierTypesHistory"]}')
PY
}
events() {
    python3 - "$1/analytics_cloud.jsonl" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e.get("name") in ("level_start", "level_finish"):
        p = e.get("params", {})
        extra = f' result {p.get("result")} time {p.get("time")}' if e["name"] == "level_finish" else ""
        print(f'   {e["name"]}: level_type "{p.get("level_type")}" level_name "{p.get("level_name")}"'
              f' modifier_id "{p.get("modifier_id")}" objective_id "{p.get("objective_id")}"{extra}')
PY
}

# 1.
prepare "$out/day"
echo "1. mission 1 at level $level (exit 0: every step of mission.txt played)"
echo "   before: $(currencies "$out/day")"
"$brevok" --headless --dev-panel --data-dir "$out/day" --input-script "$here/mission.txt" --frames 4000 --dt "$dt" \
    >"$out/mission.log" 2>&1 || echo "   exit $?"
echo "   after:  $(currencies "$out/day")"
grep -E "DailyOperations|RewardsCollector" "$out/mission.log" | grep -v "Log->" | sed 's/^/   /' | head -20
runtime "$out/day"
echo "   analytics:"; events "$out/day"

# 2.
cp -r "$out/day" "$out/yesterday"
yesterday="$(date -d yesterday +%Y-%m-%d) 00:00:00Z"
python3 - "$out/yesterday/settings.db" "$yesterday" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
value = db.execute("select value from settings where key = 'daily_operations.runtime'").fetchone()[0]
data = json.loads(value)
data["CurrentRuntimeData"]["_lastGeneratedLocalDateSerialized"] = sys.argv[2]
db.execute("update settings set value = ? where key = 'daily_operations.runtime'", (json.dumps(data),))
db.commit()
PY
echo "2. the saved day moved to $yesterday:"
runtime "$out/yesterday"
"$brevok" --headless --dev-panel --data-dir "$out/yesterday" --input-script "$here/check.txt" --frames 900 --dt "$dt" \
    >"$out/check.log" 2>&1 || echo "   exit $?"
echo "   after the day check (exit 0):"
grep -E "DailyOperationsDevActions|DailyOperationsGenerator" "$out/check.log" | sed 's/^/   /' | head -10
runtime "$out/yesterday"

# 3.
for shot in battle:1800 win:2400; do
    name="${shot%%:*}"
    prepare "$out/shot_$name"
    "$brevok" --headless --dev-panel --data-dir "$out/shot_$name" --input-script "$here/$name.txt" \
        --frames "${shot##*:}" --dt "$dt" --screenshot "$out/$name.png" >"$out/shot_$name.log" 2>&1 || true
    echo "3. $out/$name.png"
done
