#!/usr/bin/env bash
# A daily operation's domination mission played headless to its HUD (--dev-panel, --dt 0.0166, the
# shipped remote values, which switch the mode on), on a data folder set with sqlite3 to the mode's
# opening level:
#  1. day.txt: consent, the popups that open at this level closed, the day check from the main menu's
#     daily_ops dev row; prints today's operation and the number of its domination mission;
#  2. domination.txt (written from that number): the mission from the dev row, the bonus cards, the
#     battle started; the bots play while the player waits, so a bot gathers territories; the run
#     ends while the battle plays, with a headless screenshot of the HUD (the target line, the
#     modifier block, the owners' rows and, once an owner holds enough, its hold countdown), and the
#     log's domination lines (a dominator and its hold).
# Usage: shots-64/domination_hud.sh [BREVOK] [FRAMES] (default build/test/brevok, 7200 frames: with
# --seed 7 a bot dominates from about frame 6800 and wins at about 7700, so the shot shows its hold);
# writes into shots-64/out/domination/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
frames="${2:-7200}"
out="$here/out/domination"
rm -rf "$out" && mkdir -p "$out"
dt=0.0166
data="$out/data"
level="$(python3 "$here/../shots-63/unlock_level.py" "$here/..")"
"$brevok" --headless --data-dir "$data" --frames 1 --dt "$dt" >"$out/init.log" 2>&1
sqlite3 "$data/settings.db" "insert or replace into settings values('absolute-level-num',0,$level)"
python3 "$here/../shots-70/skip_tutorials.py" "$data"

cat >"$out/day.txt" <<'SCRIPT'
# Consent, the popups that open at this level closed, then the day check.
frame 1 tap GdprCanvas/GDPRWindow/panel/accept timeout 20
frame 1 tap ConsentFormCanvas/ConsentForm/panel/accept_all timeout 20
frame 1 tap MenuCanvas/Popups/IdleEarningPopup/panel/close timeout 30
frame 1 tap MenuCanvas/Popups/UILuckyWheelPopup/panel/close timeout 30
frame 1 tap MenuCanvas/Popups/SkipitsIntroPopup/panel/claim timeout 30
frame 1 tap MenuCanvas/Popups/UIAlbumGeneratedPopup/panel/close timeout 30
frame 1 tap MenuCanvas/MainMenu/dev/daily_ops/check timeout 30
SCRIPT
"$brevok" --headless --dev-panel --data-dir "$data" --input-script "$out/day.txt" --frames 900 --dt "$dt" --seed 7 \
    >"$out/day.log" 2>&1 || echo "   day run: exit $?"
runtime="$(sqlite3 "$data/settings.db" "select value from settings where key = 'daily_operations.runtime'")"
mission="$(python3 - "$runtime" "$here/../assets/balance/daily_operations/operations.csv" <<'PY'
import csv, json, sys
day = json.loads(sys.argv[1])["CurrentRuntimeData"]
operation = str(day["CurrentOperationId"])
with open(sys.argv[2], newline="") as f:
    for row in csv.DictReader(f):
        if row["id"] != operation:
            continue
        for i in range(10):
            if row.get(f"elements[{i}].objective_id") == "DOMINATION":
                print(row[f"elements[{i}].mission_number"])
                sys.exit(0)
sys.exit(f"operation {operation} has no domination mission")
PY
)"
echo "1. level $level: today's operation has its domination mission at number $mission"

cat >"$out/domination.txt" <<SCRIPT
# Today's domination mission from the dev row, the bonus cards, the battle started and the quest
# popup that greets it closed; the bots play, the player waits.
frame 1 tap MenuCanvas/Popups/IdleEarningPopup/panel/close timeout 10
frame 1 tap MenuCanvas/Popups/UILuckyWheelPopup/panel/close timeout 10
frame 1 tap MenuCanvas/MainMenu/dev/daily_ops/mission_$mission timeout 30
frame 1 tap MenuCanvas/BonusesScreen/cards/EXTRA_BASE timeout 30
frame 1 down 0.85 0.2
frame 1 up 0.85 0.2
frame 1 tap MenuCanvas/Popups/QuestCompletePopup/panel/close timeout 10
SCRIPT
"$brevok" --headless --dev-panel --data-dir "$data" --input-script "$out/domination.txt" --frames "$frames" \
    --dt "$dt" --seed 7 --screenshot "$out/domination.png" >"$out/domination.log" 2>&1 || echo "   battle run: exit $?"
echo "2. $out/domination.png after $frames frames; the log's domination lines:"
grep -E "Domination|DailyOperationsBattleHud|DailyOperationsGameplayLauncher" "$out/domination.log" | grep -v "Log->" \
    | sed 's/^/   /' | head -20
