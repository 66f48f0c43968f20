#!/usr/bin/env bash
# Regenerates the region rush runs (headless, --seed 7, --dt 0.0166; the race opens at level 2 with
# remote.json's "stages" page: two 3-level stages, range 0.5-0.9, at 0.2 and 30 levels a minute,
# stage 1 paying 150 Soft, stage 2 nothing):
#  1. race.txt: consent, the dev win and continue; stage 1's start (no close), the rules' and the
#     leaderboard's close; three times play, the dev win and continue; the queue's leaderboard
#     (case B), the claim, the route, the rewards popup's close, stage 2's start; a rival finishes
#     on stage 2's leaderboard; the race-over popup's close, then stage 1's start popup. Prints the
#     log's race lines, the store's race keys and the race's analytics;
#  2. claim.txt killed (SIGKILL) right after the first commit of "region_rush_rewards_collected"
#     (the claim's one commit, while the rewards popup shows), then the next start: rewards once,
#     stage 2 current;
#  3. screenshots: the start popup, six cars mid-drive, the route after stage 1, the race over.
# Usage: shots-62/run.sh [BREVOK] (default build/test/brevok); writes into shots-62/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
dt=0.0166
run() { "$brevok" --headless --dev-panel --seed 7 --dt "$dt" --remote-config "$here/remote.json" "$@"; }
key() { sqlite3 "$1/settings.db" "select value from settings where key = '$2'"; }
rivals() {
    python3 - "$(key "$1" region_rush_bot_data)" <<'PY'
import json, sys
items = json.loads(sys.argv[1])["Items"]
print(len(items), "rivals:", ", ".join(f'{r["Name"]} L{r["Level"]} x{r["RandomFactor"]:.2f}' for r in items))
PY
}
race_events() {
    python3 - "$1/analytics_cloud.jsonl" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    p = e.get("params", {})
    if "name" not in e:
        continue
    if e["name"] in ("regular_event_start", "regular_event_finish"):
        extra = f' place {p["place"]} reward "{p["reward"]}"' if "place" in p else ""
        print(f'   {e["name"]}: {p["event_type"]} {p["event_league"]} count {p["event_count"]}{extra}')
    elif e["name"] == "meta_progression" and p.get("id") == "event-region_rush-v1":
        print(f'   meta_progression: {p["id"]} {p["action"]} progress {p["progress"]} time {p["time"]}')
    elif p.get("screen_id") == "region_rush_leaderboard":
        print(f'   {e["name"]}: {p.get("value")} for {p.get("item_id")} at {p.get("screen_id")}')
PY
}
# The analytics time (seconds of the run) of an event's first line, as a frame count plus extra seconds.
frame_of() {
    python3 - "$1/analytics_cloud.jsonl" "$2" "$3" "$4" "$dt" <<'PY'
import json, sys
path, name, league, extra, dt = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4]), float(sys.argv[5])
for line in open(path):
    e = json.loads(line)
    if e.get("name") == name and e.get("params", {}).get("event_league") == league:
        print(int((e["t"] + extra) / dt))
        break
PY
}

# 1.
run --data-dir "$out/race" --input-script "$here/race.txt" --frames 9000 >"$out/race.log" 2>&1
echo "1. the race (exit 0: every step of race.txt played)"
grep -E "UIRegionRush|RegionRushFlow|RegionRushBot" "$out/race.log" | sed 's/^/   /'
for k in region_rush_stage_number region_rush.starts_count region_rush_unique_cycle_id region_rush_tutorial_completed \
         region_rush_race_is_over_requested region_rush_rewards_collected region_rush_is_started Currency_Soft; do
    echo "   $k: $(key "$out/race" "$k")"
done
echo "   $(rivals "$out/race")"
echo "   analytics:"; race_events "$out/race"

# 2.
run --data-dir "$out/kill" --input-script "$here/claim.txt" --frames 9000 \
    --kill-after-commit region_rush_rewards_collected >"$out/kill.log" 2>&1 || echo "2. exit $? (killed after the claim's commit)"
soft_killed=$(key "$out/kill" Currency_Soft)
echo "   the cycle the claim moved on in: region_rush_unique_cycle_id $(key "$out/kill" region_rush_unique_cycle_id) (the race's end: $(key "$out/race" region_rush_unique_cycle_id))"
echo "   at the kill: Currency_Soft $soft_killed, region_rush_stage_number $(key "$out/kill" region_rush_stage_number), collected $(key "$out/kill" region_rush_rewards_collected), win streak $(key "$out/kill" region_rush_win_streak_count)"
run --data-dir "$out/kill" --input-script "$here/menu.txt" --frames 900 >"$out/kill_next.log" 2>&1
echo "   the next start: Currency_Soft $(key "$out/kill" Currency_Soft), region_rush_stage_number $(key "$out/kill" region_rush_stage_number) (stage 2 current)"
grep -E "UIRegionRushStartPopup|UIRegionRushLeaderboard" "$out/kill_next.log" | sed 's/^/   /' || true

# 3.
run --data-dir "$out/shot_start" --input-script "$here/start.txt" --frames 1500 --screenshot "$out/start_popup.png" \
    >"$out/shot_start.log" 2>&1
drive=$(frame_of "$out/race" regular_event_start stage_2 2.6)
run --data-dir "$out/shot_drive" --input-script "$here/stage2.txt" --frames "$drive" --screenshot "$out/cars_mid_drive.png" \
    >"$out/shot_drive.log" 2>&1
route=$(frame_of "$out/race" regular_event_start stage_2 1.6)
run --data-dir "$out/shot_route" --input-script "$here/route.txt" --frames "$route" --screenshot "$out/route_after_stage_1.png" \
    >"$out/shot_route.log" 2>&1
head -n -1 "$here/race.txt" >"$out/race_over.txt"
run --data-dir "$out/shot_over" --input-script "$out/race_over.txt" --frames 9000 --screenshot "$out/race_over.png" \
    >"$out/shot_over.log" 2>&1
echo "3. screenshots: $(cd "$out" && ls *.png | tr '\n' ' ') (frames $drive and $route for the drive and the route)"
