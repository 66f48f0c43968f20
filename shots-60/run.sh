#!/usr/bin/env bash
# Regenerates the runs around the PvP match (headless, --seed 7, --dt 0.0166; PvP and its tab open
# from level 2, the bar from 1; the remote "rewards" page of the PvP sheet has both rows, its win
# giving 130 to 139 stars, so one win puts the player in league 1 and two in league 2 of the
# thresholds 0, 100, 250):
#  1. board.txt: the leaderboard (league 0, first show), two PvP wins, the leaderboard again: the
#     loading steps, the replay 0 -> 1 -> 2 and the first-place boosters in the log; the settings'
#     leaderboard keys and "pvp_next_rewarded_league"; the PvP analytics events;
#  2. the kill report: a PvP battle started, the app sent to the background (the input script's
#     "background", the pause SDL's will-enter-background raises), killed (SIGKILL) right after the
#     pause's flag is committed; the next start files "pvp_level_finish" once, the third nothing;
#  3. screenshots: the leaderboard after the replay, a PvP battle with a bot's bubble and the
#     picker open, and the player's own bubble; headless, then (4.) the kill report and the battle
#     in a window on a virtual display (Xvfb :9, xdotool) when there is one;
#  5. the table tests of the emoticons, the PvP battle analytics and the leaderboard.
# Usage: shots-60/run.sh [BREVOK] (default build/test/brevok); writes into shots-60/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
tests="$(dirname "$brevok")/pvp_tests"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 "$@"; }
page=$(printf 'id,Soft.min,Soft.max,PvpScores.min,PvpScores.max\nWin,1,1.5,130,140\nLose,0.3,0.5,-15,-9\n' | gzip -c | base64 -w0)
printf '{"ui": {"ui_show_menu_navigation_from_level": 1, "ui_show_menu_pvp_elements_from_level": 2},\n "pvp": {"pvp_activate_from_level": 2},\n "balance": {"balance_pvp_rewards": "%s"}}\n' \
    "$page" >"$out/remote.json"
remote="--remote-config $out/remote.json"
setting() { sqlite3 "$1/settings.db" "select value from settings where key = '$2'"; }
# The PvP events of the analytics file: sequence, name and the parameters that tell them apart.
events() {
    python3 - "$1/analytics_cloud.jsonl" <<'PY'
import json, sys
keys = ("level_type", "level_try", "league", "result", "progress", "time", "action", "league_name", "points", "place",
        "id", "placement")
for line in open(sys.argv[1]):
    e = json.loads(line)
    name = e.get("name", "")
    if name.startswith("pvp_level") or name == "leaderbord_action" or (name == "item_receive" and "pvp" in e["params"].get("placement", "")):
        p = e["params"]
        print("   ", e["seq"], name, " ".join(f"{k}={p[k]}" for k in keys if k in p))
PY
}

# 1.
run --data-dir "$out/board" --input-script "$here/board.txt" $remote --frames 7200 >"$out/board.log" 2>&1
echo "1. the leaderboard around two PvP wins"
grep -E "UILeaderboardsView->|PvpPlayerRewardsController->" "$out/board.log" | sed 's/^/   /'
for key in leaderboard_last_league leaderboard_last_place pvp_next_rewarded_league Currency_PvpScores \
    skins_boosters.inventory; do
    echo "   $key: $(setting "$out/board" "$key")"
done
events "$out/board"

# 2.
run --data-dir "$out/kill" --input-script "$here/kill.txt" $remote --frames 3000 \
    --kill-after-commit pvp_is_game_started_but_not_completed >"$out/kill.log" 2>&1 \
    || echo "2. exit $? (killed after the commit of pvp_is_game_started_but_not_completed)"
grep -E "killed after the commit" "$out/kill.log" | sed 's/^/   /'
echo "   pvp_is_game_started_but_not_completed: $(setting "$out/kill" pvp_is_game_started_but_not_completed)"
echo "   level_result: $(setting "$out/kill" analytics_event_data.level_result)"
echo "   the killed run's PvP events:"; events "$out/kill"
for start in second third; do
    cp "$out/kill/analytics_cloud.jsonl" "$out/kill_before_$start.jsonl"
    run --data-dir "$out/kill" --input-script "$here/menu.txt" $remote --frames 600 >"$out/kill_$start.log" 2>&1
    echo "   the $start start's PvP events (the flag is now $(setting "$out/kill" pvp_is_game_started_but_not_completed)):"
    python3 - "$out/kill_before_$start.jsonl" "$out/kill/analytics_cloud.jsonl" >"$out/kill_$start.jsonl" <<'PY'
import sys
before = open(sys.argv[1]).read()
print(open(sys.argv[2]).read()[len(before):], end="")
PY
    mkdir -p "$out/kill_$start" && cp "$out/kill_$start.jsonl" "$out/kill_$start/analytics_cloud.jsonl"
    events "$out/kill_$start"
done

# 3.
{ grep -v '^#' "$here/board.txt" | sed '$d'; } >"$out/board_shot.txt"
run --data-dir "$out/shot_board" --input-script "$out/board_shot.txt" $remote --frames 6800 \
    --screenshot "$out/leaderboard.png" >"$out/shot_board.log" 2>&1
run --data-dir "$out/shot_battle" --input-script "$here/battle.txt" $remote --frames 1900 \
    --screenshot "$out/battle_bubble_picker.png" >"$out/shot_battle.log" 2>&1
run --data-dir "$out/shot_pick" --input-script "$here/pick.txt" $remote --frames 1900 \
    --screenshot "$out/battle_player_bubble.png" >"$out/shot_pick.log" 2>&1
echo "3. screenshots: $(cd "$out" && ls *.png | tr '\n' ' ')"

# 4. In a window on a virtual display: the battle, and the kill report with the window minimised.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xprop >/dev/null; then
    Xvfb :9 -screen 0 1080x1920x24 >"$out/xvfb.log" 2>&1 &
    xvfb=$!
    sleep 1
    DISPLAY=:9 "$brevok" --dev-panel --seed 7 --dt 0.0166 --data-dir "$out/window_battle" --input-script "$here/battle.txt" \
        $remote --frames 1900 --screenshot "$out/window_battle_bubble_picker.png" >"$out/window_battle.log" 2>&1 || true
    grep -v background "$here/kill.txt" >"$out/window_kill.txt"
    DISPLAY=:9 "$brevok" --dev-panel --seed 7 --dt 0.0166 --data-dir "$out/window_kill" --input-script "$out/window_kill.txt" \
        $remote --frames 100000 >"$out/window_kill.log" 2>&1 &
    game=$!
    for _ in $(seq 1 120); do
        grep -q "pvp_level_start" "$out/window_kill/analytics_cloud.jsonl" 2>/dev/null && break
        sleep 0.5
    done
    sleep 2
    # Xvfb runs no window manager, so nothing answers xdotool's minimise request; the state a window
    # manager would then set (_NET_WM_STATE_HIDDEN) is set by hand, and SDL reports the minimise.
    for window in $(DISPLAY=:9 xdotool search --pid "$game"); do
        DISPLAY=:9 xdotool windowminimize "$window" >/dev/null 2>&1 || true
        DISPLAY=:9 xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN || true
    done
    sleep 2
    echo "4. window: after the minimise, pvp_is_game_started_but_not_completed: $(setting "$out/window_kill" pvp_is_game_started_but_not_completed)"
    kill -9 "$game"; wait "$game" 2>/dev/null || true
    cp "$out/window_kill/analytics_cloud.jsonl" "$out/window_before.jsonl"
    DISPLAY=:9 "$brevok" --dev-panel --seed 7 --dt 0.0166 --data-dir "$out/window_kill" --input-script "$here/menu.txt" \
        $remote --frames 600 >"$out/window_next.log" 2>&1 || true
    python3 - "$out/window_before.jsonl" "$out/window_kill/analytics_cloud.jsonl" >"$out/window_next.jsonl" <<'PY'
import sys
before = open(sys.argv[1]).read()
print(open(sys.argv[2]).read()[len(before):], end="")
PY
    mkdir -p "$out/window_next" && cp "$out/window_next.jsonl" "$out/window_next/analytics_cloud.jsonl"
    echo "   the next start's PvP events:"; events "$out/window_next"
    kill "$xvfb"; wait "$xvfb" 2>/dev/null || true
    echo "   window screenshots: $(cd "$out" && ls window_*.png | tr '\n' ' ')"
fi

# 5.
if [ -x "$tests" ]; then
    echo "5. table tests"
    BREVOK_ASSETS="$here/../assets" "$tests" \
        --gtest_filter='PvpEnemiesEmotions*:UIPvp*Emoticons*:PvpGameplayAnalytics*:*Leaderboard*:PvpPlayerRewards*' \
        2>&1 | grep -E "^\[  (PASSED|FAILED) |tests? from .* ran" | sed 's/^/   /'
fi
