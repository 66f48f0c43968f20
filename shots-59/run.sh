#!/usr/bin/env bash
# Regenerates the PvP runs (headless, --seed 7, PvP and its tab open from level 2, the bar from 1):
#  1. both.txt: consent, the dev win and continue, the PvP tab, play, autoplay and the win view's
#     claim (no thanks), then "GAME/PVP" "Inc" twice and the same again (autoplay stays on for the
#     rest of a run once tapped, and its strip goes, so match 2 has no autoplay tap): the log's bot
#     logic per match, "pvp_player" and "Currency_PvpScores";
#  2. the same run again: the same opponents;
#  3. a run killed (SIGKILL) right after the first save of match 1's rewards (the booster,
#     "skins_boosters.inventory"): "pvp_enemies.json" is there before any shutdown, and the next
#     start loads the opponents' changed scores;
#  4. screenshots: the PvP tab available and locked ("from level 5"), the search with two cards,
#     the win view and the lose view (a battle lost by the dev button); headless, then (5.) the same
#     in a window on a virtual display (Xvfb :9) when there is one.
# Usage: shots-59/run.sh [BREVOK] (default build/test/brevok); writes into shots-59/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 "$@"; }
remote="--remote-config $here/remote.json"
# The opponents without their game times: id, nickname, score, games, wins, losses.
enemies() {
    python3 - "$1/pvp_enemies.json" <<'PY'
import json, sys
for e in json.load(open(sys.argv[1]))["_enemies"]:
    print(e["Id"], e["Nickname"], e["Score"], e["GamesCount"], e["WinsCount"], e["LosesCount"])
PY
}
played() { enemies "$1" | awk '$4 > 0'; }
player() { sqlite3 "$1/settings.db" "select value from settings where key = 'pvp_player'"; }
stars() { sqlite3 "$1/settings.db" "select value from settings where key = 'Currency_PvpScores'"; }
# Lines of the log by match: a match ends with its battle record.
per_match() {
    awk -v pattern="$2" '/AutoplayBattleStatsRecorder->Write/ { match_no++ } index($0, pattern) { count[match_no + 1]++ }
        END { for (m = 1; m <= 2; m++) printf "   match %d: %d lines of %s\n", m, count[m] + 0, pattern }' "$1"
}

# 1.
run --data-dir "$out/run1" --input-script "$here/both.txt" $remote --frames 20000 >"$out/run1.log" 2>&1
echo "1. two matches"
per_match "$out/run1.log" "BotLogicV3->Second->RaiseCommandGenerated"
per_match "$out/run1.log" "BotLogicV4->Second->RaiseCommandGenerated"
grep -o "battle 1 (pvp_[0-9]*, [0-9.]* s)" "$out/run1.log" | sed 's/^/   /'
echo "   pvp_player: $(player "$out/run1")"
echo "   Currency_PvpScores: $(stars "$out/run1") (two wins of 20 to 30 each: 40 to 60)"

# 2.
run --data-dir "$out/run2" --input-script "$here/both.txt" $remote --frames 20000 >"$out/run2.log" 2>&1
echo "2. the same run again"
if diff <(enemies "$out/run1") <(enemies "$out/run2") >/dev/null; then
    echo "   the same $(enemies "$out/run1" | wc -l) opponents, scores and counters; those who played:"
else
    echo "   the opponents differ:"; diff <(enemies "$out/run1") <(enemies "$out/run2") | head -20
fi
played "$out/run2" | sed 's/^/     /'

# 3.
run --data-dir "$out/kill" --input-script "$here/match.txt" $remote --frames 6000 \
    --kill-after-commit skins_boosters.inventory >"$out/kill.log" 2>&1 || echo "3. exit $? (killed after the commit of skins_boosters.inventory)"
echo "   pvp_enemies.json before any shutdown: $(test -f "$out/kill/pvp_enemies.json" && echo present || echo missing)"
echo "   pvp_player: $(player "$out/kill")"
echo "   the match's opponents in the file:"; played "$out/kill" | sed 's/^/     /' | tee "$out/kill_played.txt"
database_id=$(sqlite3 "$out/kill/settings.db" "select value from settings where key = 'pvp_database_id'")
run --data-dir "$out/kill" --input-script "$here/menu.txt" $remote --frames 600 >"$out/kill_next.log" 2>&1
echo "   the next start: pvp_database_id $database_id -> $(sqlite3 "$out/kill/settings.db" "select value from settings where key = 'pvp_database_id'")"
echo "   the match's opponents after it:"; played "$out/kill" | sed 's/^/     /' >"$out/next_played.txt"; cat "$out/next_played.txt"
if diff "$out/kill_played.txt" "$out/next_played.txt" >/dev/null; then
    echo "   loaded as the killed run left them"
fi

# 4.
run --data-dir "$out/tab" --input-script "$here/tab.txt" $remote --frames 700 --screenshot "$out/tab_available.png" \
    >"$out/tab.log" 2>&1
run --data-dir "$out/locked" --input-script "$here/tab.txt" --remote-config "$here/remote_locked.json" --frames 700 \
    --screenshot "$out/tab_locked.png" >"$out/locked.log" 2>&1
run --data-dir "$out/search" --input-script "$here/search.txt" $remote --frames 800 --screenshot "$out/search.png" \
    >"$out/search.log" 2>&1
run --data-dir "$out/win" --input-script "$here/win_view.txt" $remote --frames 3700 --screenshot "$out/win.png" \
    >"$out/win.log" 2>&1
run --data-dir "$out/lose" --input-script "$here/lose_view.txt" $remote --frames 1300 --screenshot "$out/lose.png" \
    >"$out/lose.log" 2>&1
echo "4. screenshots: $(cd "$out" && ls *.png | tr '\n' ' ')"

# 5. The same five moments in a window on a virtual display, when Xvfb is there.
if command -v Xvfb >/dev/null; then
    Xvfb :9 -screen 0 1080x1920x24 >"$out/xvfb.log" 2>&1 &
    xvfb=$!
    sleep 1
    window() { DISPLAY=:9 "$brevok" --dev-panel --seed 7 --dt 0.0166 --data-dir "$out/window_$1" "${@:2}" >"$out/window_$1.log" 2>&1 || true; }
    window tab_available --input-script "$here/tab.txt" $remote --frames 700 --screenshot "$out/window_tab_available.png"
    window tab_locked --input-script "$here/tab.txt" --remote-config "$here/remote_locked.json" --frames 700 \
        --screenshot "$out/window_tab_locked.png"
    window search --input-script "$here/search.txt" $remote --frames 800 --screenshot "$out/window_search.png"
    window win --input-script "$here/win_view.txt" $remote --frames 3700 --screenshot "$out/window_win.png"
    window lose --input-script "$here/lose_view.txt" $remote --frames 1300 --screenshot "$out/window_lose.png"
    kill "$xvfb"; wait "$xvfb" 2>/dev/null || true
    echo "5. window screenshots: $(cd "$out" && ls window_*.png | tr '\n' ' ')"
fi
