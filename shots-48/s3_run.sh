#!/usr/bin/env bash
# The daily slots in headless runs. Usage: shots-48/s3_run.sh [BREVOK] (default build/test/brevok).
# The first runs pass the first battle with the developer panel; the later store runs start from the
# main menu that the first left.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
B="${1:-$here/../build/test/brevok}"
out="${TMPDIR:-/tmp}/s3-daily"
rm -rf "$out" && mkdir -p "$out"
run() { ASAN_OPTIONS=detect_leaks=0 "$B" --headless --seed 7 --dt 0.0166 --remote-config "$here/s3_remote.json" "$@"; }
q() { sqlite3 "$1/settings.db" "select key, value from settings where key like 'store.daily_slots.%' or key = 'Currency_Hard' or key like 'skin_fragments_%'"; }

run --dev-panel --data-dir "$out/menu" --input-script "$here/s3_first_battle.txt" --frames 1400 >"$out/menu.log" 2>&1

# 0. The whole flow in one run: consent, the dev win, continue, the Store tab, daily_slot_1's buy.
run --dev-panel --data-dir "$out/whole" --input-script "$here/s3_daily_buy.txt" --frames 2500 >"$out/whole.log" 2>&1
q "$out/whole"; echo "shop_buy: $(grep -c '"shop_buy"' "$out/whole/analytics_cloud.jsonl")"

# 1. Buy daily_slot_1 (10 Hard), then the same place in the next frame: one spend, one mark, one shop_buy.
cp -r "$out/menu" "$out/buy"
run --data-dir "$out/buy" --input-script "$here/s3_daily_buy_menu.txt" --frames 1500 --screenshot "$out/bought.png" >"$out/buy.log" 2>&1
q "$out/buy"; echo "shop_buy: $(grep -c '"shop_buy"' "$out/buy/analytics_cloud.jsonl")"

# 2. Seed 7 again from the same start: the same draws.
cp -r "$out/menu" "$out/again"
run --data-dir "$out/again" --input-script "$here/s3_daily_buy_menu.txt" --frames 1500 >"$out/again.log" 2>&1
diff <(q "$out/buy" | grep roll) <(q "$out/again" | grep roll) && echo "seed 7: same draws"

# 3. A saved renewal moment of two days ago: the store redraws the slots and unlocks them.
cp -r "$out/buy" "$out/late"
v=$(sqlite3 "$out/late/settings.db" "select value from settings where key='store.daily_slots.timeout'")
sqlite3 "$out/late/settings.db" "update settings set value='$((v - 1728000000000))' where key='store.daily_slots.timeout'"
run --data-dir "$out/late" --input-script "$here/s3_store_tab.txt" --frames 900 >"$out/late.log" 2>&1
q "$out/late"

# 4. Buy, tap again by position, then the paid refresh for a test ad: redrawn, unlocked, claimed.
cp -r "$out/menu" "$out/refresh"
run --data-dir "$out/refresh" --input-script "$here/s3_daily_refresh.txt" --frames 1500 --screenshot "$out/refreshed.png" >"$out/refresh.log" 2>&1
q "$out/refresh"
