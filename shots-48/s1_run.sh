#!/bin/sh
# The headless runs behind the store screen's screenshots, from the worktree root after
# `cmake --build --preset test -j 4`. The remote values open the bottom bar and the store at level 1.
set -e
B=build/test/brevok
run() { ASAN_OPTIONS=detect_leaks=0 "$B" --headless --dev-panel --seed 7 --dt 0.0166 "$@"; }
rm -rf /tmp/s1_store_tab /tmp/s1_plus && mkdir -p /tmp/s1_store_tab /tmp/s1_plus
# The first battle won, continue, then the Store tab.
run --data-dir /tmp/s1_store_tab --input-script shots-48/s1_store_tab.txt --remote-config shots-48/s1_remote.json \
    --frames 1500 --screenshot shots-48/s1_store_tab.png
# The same, then the Hard counter's "+" on the main menu instead of the tab.
run --data-dir /tmp/s1_plus --input-script shots-48/s1_plus.txt --remote-config shots-48/s1_remote.json \
    --frames 1500 --screenshot shots-48/s1_plus.png
