#!/usr/bin/env bash
# The store's runs: the daily slot bought in one run, a gem pack under the purchases stand-in and a
# coin pack with too little Hard, a remote coin-pack page priced below zero, and a kill right after a
# slot purchase; then the store screen's and the daily slots' own runs (s1_run.sh, s3_run.sh).
# Usage: shots-48/run.sh [BREVOK] (default build/test/brevok); writes into shots-48/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { ASAN_OPTIONS=detect_leaks=0 "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 "$@"; }
q() { sqlite3 "$1/settings.db" "select key, value from settings where key in ('Currency_Hard', 'Currency_Soft') \
  or key like 'store.daily_slots.daily_slot_1.%' or key like 'skin_fragments_%' order by key"; }

# 1. Consent, the dev win, continue, the Store tab and daily_slot_1's buy (10 Hard).
run --data-dir "$out/slot" --input-script "$here/s3_daily_buy.txt" --remote-config "$here/s3_remote.json" \
    --frames 2500 >"$out/slot.log" 2>&1
echo "== a daily slot bought"; q "$out/slot"; echo "shop_buy: $(grep -c '"shop_buy"' "$out/slot/analytics_cloud.jsonl")"

# 2. A gem pack under the stand-in, then a coin pack with too little Hard.
run --data-dir "$out/packs" --input-script "$here/packs.txt" --remote-config "$here/s3_remote.json" \
    --frames 1900 --screenshot "$out/packs.png" >"$out/packs.log" 2>&1
echo "== packs"; grep -o "purchases are not available in this build[^\"]*" "$out/packs.log" | head -1
q "$out/packs"; echo "shop_buy: $(grep -c '"shop_buy"' "$out/packs/analytics_cloud.jsonl")"

# 3. A remote "soft_packs" page priced -20: refused alone, the shipped packs stay.
page=$(sed 's/^soft_pack_1,10,HARD,20,/soft_pack_1,10,HARD,-20,/' "$here/../assets/balance/store/soft_packs.csv" \
    | gzip -c | base64 -w0)
printf '{"ui": {"ui_show_menu_navigation_from_level": 1, "ui_unlock_menu_store_from_level": 1}, "balance": {"balance_store_soft_packs": "%s"}}\n' \
    "$page" >"$out/negative_remote.json"
run --data-dir "$out/negative" --input-script "$here/consent.txt" --remote-config "$out/negative_remote.json" --frames 900 >"$out/negative.log" 2>&1
echo "== a remote page priced -20"; grep -E "soft_packs" "$out/negative.log" | grep -E "below 0|refused" | cut -c1-220; sqlite3 "$out/negative/settings.db" "select count(*) from settings" >/dev/null

# 4. Killed with SIGKILL as soon as the slot's "shop_buy" is reported: spend, mark and fragments together.
ASAN_OPTIONS=detect_leaks=0 "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 --data-dir "$out/killed" \
    --input-script "$here/s3_daily_buy.txt" --remote-config "$here/s3_remote.json" --frames 1000000 \
    >"$out/killed.log" 2>&1 &
pid=$!
for _ in $(seq 1 3000); do
    grep -q '"shop_buy"' "$out/killed/analytics_cloud.jsonl" 2>/dev/null && break
    sleep 0.01
done
kill -9 "$pid"; wait "$pid" 2>/dev/null || true
echo "== after SIGKILL"; q "$out/killed"
