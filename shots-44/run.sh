#!/bin/sh
# The headless runs behind the region bar's screenshots, from the worktree root after
# `cmake --build --preset test -j 3`.
set -e
B=build/test/brevok
run() { ASAN_OPTIONS=detect_leaks=0 "$B" --headless --dev-panel --dt 0.0166 "$@"; }
rm -rf /tmp/r44a /tmp/r44b /tmp/r44d && mkdir -p /tmp/r44a /tmp/r44b /tmp/r44d
# Two wins: 1 -> 2 crosses from level 1's one-stage region, 2 -> 3 moves the fill in one region.
run --data-dir /tmp/r44a --input-script shots-44/two_wins.txt --remote-config shots-44/remote.json \
    --frames 3000 --screenshot shots-44/menu_bar_at_rest.png
sqlite3 /tmp/r44a/settings.db "select key, value from settings where key like 'region_progress%'"
# A fresh data folder at level 1: the remembered level becomes 1 and nothing plays.
run --data-dir /tmp/r44b --input-script shots-44/consent_only.txt --remote-config shots-44/remote.json --frames 900
sqlite3 /tmp/r44b/settings.db "select key, value from settings where key like 'region_progress%'"
# The same two wins cut short while the second return's fill moves.
run --data-dir /tmp/r44d --input-script shots-44/two_wins.txt --remote-config shots-44/remote.json \
    --frames 1218 --screenshot shots-44/menu_bar_during_fill.png
