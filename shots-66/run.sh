#!/usr/bin/env bash
# The idle earning and roaming bonus runs, headless (--dt 0.0166, --seed 7), on the shipped defaults (idle earning opens at
# level 9: 120 Soft and 0.5 Hard an hour, 30 to 720 minutes; the drone from level 5). Each idle run
# makes its data folder with a first short run, then sets the player to level 9 and
# "idle.earning.last_claim_time" with sqlite3:
#  1. idle.txt, last claim 3 days ago: the queue opens the popup as "triggered", the claim pays
#     exactly 12 hours (1440 Soft, 6 Hard) and the claim time becomes the run's now;
#  2. ahead.txt, last claim 2 days ahead: the queue opens nothing, the button opens the popup with the
#     disabled claim (ahead_claim.txt's tap on the claim finds none), nothing is granted or lost;
#  3. idle.txt killed (SIGKILL) right after the first commit of "idle.earning.last_claim_time" (the
#     claim's one commit), then a restart: the reward once with the new claim time;
#  4. the roaming bonus (roaming.sh);
#  5. screenshots in out/: idle_popup.png (its counter running), instant_popup.png, idle_button.png (the
#     menu's button, run 2's folder), idle_ahead.png (run 2's popup); roaming.sh adds
#     roaming/drone.png and roaming/popup.png.
# Usage: shots-66/run.sh [BREVOK] (default build/test/brevok); writes into shots-66/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out/idle" "$out"/*.png && mkdir -p "$out/idle"
run() { "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 "$@"; }
key() { sqlite3 "$1/settings.db" "select value from settings where key = '$2'"; }
# A data folder at level 9 with the last claim at the given offset from now ("3 days ago").
prepare() {
    run --data-dir "$1" --frames 120 >"$1.first.log" 2>&1
    local when
    when=$(date -d "$2" '+%Y-%m-%d %H:%M:%SZ')
    sqlite3 "$1/settings.db" "delete from settings where key in ('absolute-level-num', 'idle.earning.last_claim_time');
      insert into settings(key, type, value) values ('absolute-level-num', 0, 9);
      insert into settings(key, type, value) values ('idle.earning.last_claim_time', 2, '$when');"
}
idle_events() {
    python3 - "$1/analytics_cloud.jsonl" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    p = e.get("params", {})
    if e.get("name") == "idle_reward_action":
        print(f'     idle_reward_action: {p.get("action")}')
    elif e.get("name") == "meta_progression" and p.get("type") == "idle_earning":
        print(f'     meta_progression: {p["id"]} {p["action"]} progress {p["progress"]} time {p["time"]}')
    elif e.get("name") == "item_receive" and p.get("type") == "idle_earning":
        print(f'     item_receive: {p["id"]} cost_type {p["cost_type"]}')
    elif "idle" in str(p.get("screen_id", "")).lower() or "idle" in str(p.get("view_id", "")).lower():
        print(f'     {e["name"]}: {json.dumps(p, sort_keys=True)}')
PY
}
report() {
    echo "   Currency_Soft $3 -> $(key "$1" Currency_Soft), Currency_Hard $4 -> $(key "$1" Currency_Hard)"
    echo "   idle.earning.last_claim_time: $2 -> $(key "$1" idle.earning.last_claim_time)"
    echo "   idle.earning.was_shown_on_level: $(key "$1" idle.earning.was_shown_on_level)"
}

# 1.
d="$out/idle/claim"
prepare "$d" "3 days ago"
before=$(key "$d" idle.earning.last_claim_time); soft=$(key "$d" Currency_Soft); hard=$(key "$d" Currency_Hard)
start=$(date '+%Y-%m-%d %H:%M:%S')
run --data-dir "$d" --input-script "$here/idle.txt" --frames 900 >"$d.log" 2>&1
echo "1. three days away (exit 0: every step of idle.txt played; the run's clock $start to $(date '+%H:%M:%S'))"
report "$d" "$before" "$soft" "$hard"
idle_events "$d"

# 2.
d="$out/idle/ahead"
prepare "$d" "2 days"
before=$(key "$d" idle.earning.last_claim_time); soft=$(key "$d" Currency_Soft); hard=$(key "$d" Currency_Hard)
run --data-dir "$d" --input-script "$here/ahead.txt" --frames 600 --screenshot "$out/idle_ahead.png" >"$d.log" 2>&1
echo "2. the last claim two days ahead (exit 0: the button opened the popup; out/idle_ahead.png)"
report "$d" "$before" "$soft" "$hard"
idle_events "$d"
run --data-dir "$d" --input-script "$here/ahead_claim.txt" --frames 600 >"$d.claim.log" 2>&1 \
    && echo "   the claim was tapped: WRONG" || echo "   ahead_claim.txt: $(grep -o "input script line 6.*" "$d.claim.log")"
report "$d" "$before" "$soft" "$hard"

# 3.
d="$out/idle/kill"
prepare "$d" "3 days ago"
before=$(key "$d" idle.earning.last_claim_time); soft=$(key "$d" Currency_Soft); hard=$(key "$d" Currency_Hard)
run --data-dir "$d" --input-script "$here/idle.txt" --frames 900 \
    --kill-after-commit idle.earning.last_claim_time >"$d.log" 2>&1 || echo "3. exit $? (killed after the claim's commit)"
report "$d" "$before" "$soft" "$hard"
run --data-dir "$d" --input-script "$here/menu.txt" --frames 900 >"$d.next.log" 2>&1
echo "   after the restart:"
report "$d" "$before" "$soft" "$hard"

# 4.
echo "4."
bash "$here/roaming.sh" "$brevok"

# 5.
d="$out/idle/shots"
# Below the cap, so the popup's counter runs.
prepare "$d" "95 minutes ago"
cp -r "$d" "$d.instant"
run --data-dir "$d" --input-script "$here/consent.txt" --frames 600 --screenshot "$out/idle_popup.png" >"$d.log" 2>&1
run --data-dir "$d.instant" --input-script "$here/instant.txt" --frames 600 --screenshot "$out/instant_popup.png" >"$d.instant.log" 2>&1
run --data-dir "$out/idle/ahead" --input-script "$here/menu.txt" --frames 330 --screenshot "$out/idle_button.png" >"$d.button.log" 2>&1
echo "5. screenshots: $(cd "$out" && ls *.png roaming/*.png | tr '\n' ' ')"
