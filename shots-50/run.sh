#!/usr/bin/env bash
# Regenerates the booster runs (headless, --seed 3, the menu and store open from level 1):
#  1. claim: consent, the dev win, the Store tab, the blue slot's free booster, the package, a
#     hurry tap and close; prints what the data folder then holds;
#  2. the blue slot then offers its ad booster (slot_ads.png); a tap watches a rewarded test ad and
#     opens again;
#  3. kill -9 after the claim before the package tap (the next start holds the booster: slot
#     INVENTORY "1/1", held.png), and after the cards are granted (the cards held, the booster gone);
#  4. a close before the package opens keeps the booster;
#  5. two taps on the gold slot's price in consecutive frames spend Hard once.
# Usage: shots-50/run.sh [BREVOK] (default build/test/brevok); writes into shots-50/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dev-panel --seed 3 --dt 0.0166 --remote-config "$here/remote.json" "$@"; }
keys="key like 'store.extra_items%' or key like 'skins_boosters%' or key like 'pity_timer%'
      or key like 'skin_fragments%' or key in ('Currency_Soft', 'Currency_Hard')"
show() { sqlite3 "$1/settings.db" "select key, value from settings where $keys order by key"; }
receipts() {
    cat "$1"/*.jsonl | grep '"item_receive"' | python3 -c '
import json, sys
for line in sys.stdin:
    p = json.loads(line)["params"]
    print(p["id"], p["type"], p["cost_type"], p["amount"], p["placement"])'
}
held() { sqlite3 "$1/settings.db" "select value from settings where key='skins_boosters.inventory'"; }
# Runs in the background until cond (a shell test on the data folder) holds, then kill -9.
kill_when() {
    local dir="$1" script="$2" cond="$3"
    run --data-dir "$dir" --input-script "$script" --frames 100000 >"$dir.log" 2>&1 &
    local pid=$!
    for _ in $(seq 1 600); do
        if [ -f "$dir/settings.db" ] && eval "$cond"; then break; fi
        sleep 0.05
    done
    kill -9 "$pid"; wait "$pid" 2>/dev/null || true
}

# 1.
run --data-dir "$out/claim" --input-script "$here/claim_open.txt" --frames 3000 \
    --screenshot "$out/claimed.png" >"$out/claim.log" 2>&1
echo "1. after the claim and the opening:"; show "$out/claim"
echo "   item_receive events:"; receipts "$out/claim"

# 2.
cp -r "$out/claim" "$out/slot"
run --data-dir "$out/slot" --input-script "$here/store_boosters.txt" --frames 1200 \
    --screenshot "$out/slot_ads.png" >"$out/slot.log" 2>&1
cp -r "$out/claim" "$out/ad"
run --data-dir "$out/ad" --input-script "$here/ad_open.txt" --frames 3000 \
    --screenshot "$out/ad.png" >"$out/ad.log" 2>&1
echo "2. the ad booster: $(grep -c '"hidden","ad_unit":"test_rewarded"' "$out/ad/ads_mediation.jsonl") rewarded test ad watched, boosters held $(held "$out/ad")"
sqlite3 "$out/ad/settings.db" "select value from settings where key='store.extra_items.state'"

# 3.
mkdir -p "$out/kill1" && kill_when "$out/kill1" "$here/claim_wait.txt" \
    "held \"$out/kill1\" 2>/dev/null | grep -q booster_1"
echo "3a. killed after the claim: boosters held $(held "$out/kill1")"
run --data-dir "$out/kill1" --input-script "$here/store_boosters.txt" --frames 1200 \
    --screenshot "$out/held.png" >"$out/kill1_next.log" 2>&1
echo "    next start: boosters held $(held "$out/kill1")"
mkdir -p "$out/kill2" && kill_when "$out/kill2" "$here/granted_wait.txt" \
    "sqlite3 \"$out/kill2/settings.db\" \"select count(*) from settings where key='pity_timer.state.booster_1'\" 2>/dev/null | grep -q 1 && held \"$out/kill2\" | grep -q '\"Entries\":\\[\\]'"
echo "3b. killed after the grant: boosters held $(held "$out/kill2")"; show "$out/kill2" | grep -v extra_items
echo "    item_receive events:"; receipts "$out/kill2"
run --data-dir "$out/kill2" --input-script "$here/store_boosters.txt" --frames 1200 \
    --screenshot "$out/granted_next.png" >"$out/kill2_next.log" 2>&1
echo "    next start: boosters held $(held "$out/kill2"), fragments $(sqlite3 "$out/kill2/settings.db" "select group_concat(key || '=' || value, ' ') from settings where key like 'skin_fragments%'")"

# 4.
run --data-dir "$out/close" --input-script "$here/close_early.txt" --frames 3000 >"$out/close.log" 2>&1
echo "4. closed before the package opened: boosters held $(held "$out/close")"

# 5.
cp -r "$out/claim" "$out/price"
sqlite3 "$out/price/settings.db" "update settings set value='500' where key='Currency_Hard'"
run --data-dir "$out/price" --input-script "$here/price_double.txt" --frames 1300 \
    --screenshot "$out/price.png" >"$out/price.log" 2>&1
echo "5. two taps on the gold price with 500 Hard: Hard $(sqlite3 "$out/price/settings.db" "select value from settings where key='Currency_Hard'"), shop_buy events $(cat "$out"/price/*.jsonl | grep -c '"shop_buy"' || true), boosters held $(held "$out/price")"
grep -h "UIBoosterController->Show:" "$out/price.log" || true
