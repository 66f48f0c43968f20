#!/usr/bin/env bash
# The daily operations popup in the game (headless, --dev-panel, --dt 0.0166, the shipped remote
# values, which switch the mode on), on a data folder set with sqlite3 to the mode's opening level:
#  1. open.txt: consent, the main menu's daily operations button, the first-open rules' close,
#     mission 1's play in the popup, the battle's dev win and the win screen's continue; the popup
#     opens again by itself (screenshot popup.png: mission 1 COMPLETED, 2 CURRENT, 3 LOCKED). Prints
#     the saved "daily_operations.shown_info", the missions' flags and how often
#     "daily_operation_first_open" was sent;
#  2. again.txt on the same folder: the button and the popup's close (which the rules would cover):
#     no rules and no second first-open event;
#  3. reroll.txt with the skip currency set to 0: the reroll through a rewarded test ad and a second
#     press during the ad: "CurrentDayModifierRollNumber" 2 and a new modifier;
#  4. failed.txt with ads that fail to display (the game linked beside a copy of the assets whose
#     ads config answers fail_display): two rerolls, each released by its failed ad, and the
#     modifier stays;
#  5. locked.txt on a new folder below the unlock level: the locked entry and its tooltip
#     (screenshot locked.png);
#  6. domination_hud.sh: a domination mission's battle with its rows and hold countdown.
# Usage: shots-64/run.sh [BREVOK] (default build/test/brevok); writes into shots-64/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
dt=0.0166
level="$(python3 "$here/../shots-63/unlock_level.py" "$here/..")"
key() { sqlite3 "$1/settings.db" "select value from settings where key = '$2'"; }
prepare() {
    "$brevok" --headless --data-dir "$1" --frames 1 --dt "$dt" >"$1.init.log" 2>&1
    sqlite3 "$1/settings.db" "insert or replace into settings values('absolute-level-num',0,$2)"
    # The other features' tutorials are behind this player; the mode's own introduction stays.
    python3 "$here/../shots-70/skip_tutorials.py" "$1" --keep daily_operations_intro
}
day() {
    python3 - "$(key "$1" daily_operations.runtime)" <<'PY'
import json, sys
day = json.loads(sys.argv[1])["CurrentRuntimeData"]
flags = ", ".join(f'{m["MissionNumber"]}: {str(m["IsCompleted"]).lower()}' for m in day["Missions"])
print(f'   "CurrentModifierType" {day["CurrentModifierType"]}, "CurrentDayModifierRollNumber" '
      f'{day["CurrentDayModifierRollNumber"]}, "CurrentDayLevelCount" {day["CurrentDayLevelCount"]}; IsCompleted {flags}')
PY
}
firstOpens() { cat "$1"/analytics_*.jsonl | grep -c '"daily_operation_first_open"' || true; }
play() {
    local data="$1" script="$2" frames="$3"; shift 3
    "$brevok" --headless --dev-panel --data-dir "$data" --input-script "$here/$script" --frames "$frames" --dt "$dt" \
        "$@" >"$out/${script%.txt}.log" 2>&1 && echo "   $script: exit 0 (every step played)" || echo "   $script: exit $?"
}

echo "1. level $level, the popup from the menu, mission 1 played and won"
prepare "$out/day" "$level"
play "$out/day" open.txt 3000 --screenshot "$out/popup.png"
echo "   \"daily_operations.shown_info\" $(key "$out/day" daily_operations.shown_info);" \
    "\"daily_operation_first_open\" sent $(firstOpens "$out/day") time(s)"
day "$out/day"
grep -E "DailyOperations(GameplayLauncher|PopupController|WindowQueueHandler|ContentCheck)" "$out/open.log" | sed 's/^/   /'

echo "2. a second run"
play "$out/day" again.txt 1500
echo "   \"daily_operation_first_open\" sent $(firstOpens "$out/day") time(s) in all"

echo "3. a reroll through a rewarded test ad (Skipit set to 0), a second press during the ad"
before="$(key "$out/day" daily_operations.runtime)"
day "$out/day"
sqlite3 "$out/day/settings.db" "update settings set value = 0 where key = 'Currency_Skipit'"
play "$out/day" reroll.txt 1500 --screenshot "$out/reroll.png"
day "$out/day"
ads() {
    python3 - "$1/ads_mediation.jsonl" <<'PY'
import json, sys
shown = [json.loads(l) for l in open(sys.argv[1])]
shown = [e["type"] for e in shown if e.get("detail") == "daily_operations"]
print(f'   the rewarded ads of "daily_operations": {", ".join(shown) or "none"}')
PY
}
ads "$out/day"

echo "4. rerolls whose ads fail to display (the game beside a copy of the assets whose ads answer fail_display)"
failing="$out/failing"
mkdir -p "$failing"
ln "$brevok" "$failing/brevok" 2>/dev/null || cp "$brevok" "$failing/brevok"
cp -r "$here/../assets" "$failing/assets"
sed -i 's/"headlessAnswer": "watch"/"headlessAnswer": "fail_display"/' "$failing/assets/configs/ads.json"
"$failing/brevok" --headless --dev-panel --data-dir "$out/day" --input-script "$here/failed.txt" --frames 1500 --dt "$dt" \
    >"$out/failed.log" 2>&1 && echo "   failed.txt: exit 0 (every step played)" || echo "   failed.txt: exit $?"
rm -rf "$failing"
day "$out/day"
ads "$out/day"

echo "5. below the unlock level: the locked entry and its tooltip"
prepare "$out/locked" 5
# The tooltip shows for 3 s from the tap, a little after frame 150 headless.
play "$out/locked" locked.txt 260 --screenshot "$out/locked.png"

echo "6. a domination mission's battle"
"$here/domination_hud.sh" "$brevok"
