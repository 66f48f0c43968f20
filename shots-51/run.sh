#!/usr/bin/env bash
# Regenerates the purchase runs (headless, the store open from level 1): the 80-gem pack bought
# through the stand-in's sheet (the saves, the order and the analytics it leaves), the same buy
# cancelled, kills at three points of the buy with their next starts, a tampered receipt, an order
# whose product the catalogue lacks, and a new device restoring the same store account's orders.
# Usage: shots-51/run.sh [BREVOK] (default build/test/brevok); writes into shots-51/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dev-panel --seed 3 --dt 0.0166 --remote-config "$here/remote.json" "$@"; }
show() {
    sqlite3 "$1/settings.db" "select key, substr(value, 1, 160) from settings
                              where key like 'IAP%' or key like 'iap%' or key = 'Currency_Hard' order by key"
    grep -o '"state": "[a-z]*"' "$1/billing_orders.json" || true
}

run --data-dir "$out/buy" --input-script "$here/buy.txt" --frames 2400 --screenshot "$out/buy.png" >"$out/buy.log" 2>&1
echo "== bought"; show "$out/buy"
grep -h '"payment_succeed"\|"name":"purchase"' "$out/buy"/*.jsonl | cut -c1-260
echo "receipt texts in logs and JSON-lines files: $(cat "$out/buy.log" "$out/buy"/*.jsonl | grep -ci 'receipt":"[^r]' || true)"

run --data-dir "$out/cancel" --input-script "$here/cancel.txt" --frames 1700 --screenshot "$out/cancel.png" \
    >"$out/cancel.log" 2>&1
echo "== cancelled"; show "$out/cancel"

mkdir -p "$out/kill"
run --data-dir "$out/kill" --input-script "$here/buy_wait.txt" --frames 100000 >"$out/kill.log" 2>&1 &
pid=$!
for _ in $(seq 1 1200); do
    if [ -f "$out/kill/billing_orders.json" ] && grep -q '"pending"' "$out/kill/billing_orders.json"; then break; fi
    sleep 0.02
done
kill -9 "$pid"; wait "$pid" 2>/dev/null || true
echo "== killed while the stand-in held the order"; show "$out/kill"
run --data-dir "$out/kill" --input-script "$here/menu.txt" --frames 600 >"$out/kill_next.log" 2>&1
echo "== the next start"; show "$out/kill"; grep "granted earlier" "$out/kill_next.log" || true

# The first point made exact: killed once the buy's pending purchase is committed; the order the
# store holds once the player confirms is written into the stand-in's file by hand.
run --data-dir "$out/kill_held" --input-script "$here/buy.txt" --frames 2400 --kill-after-commit IAP.pending_purchases \
    >"$out/kill_held.log" 2>&1 || echo "exit $? (killed after the commit of IAP.pending_purchases)"
cat >"$out/kill_held/billing_orders.json" <<'JSON'
{"next": 2, "orders": [{"cart": [{"productId": "brevok.hard_80", "quantity": 1}], "state": "pending",
  "transactionId": "BRV.held-0001"}]}
JSON
echo "== killed with the order held by the store only"; show "$out/kill_held"
run --data-dir "$out/kill_held" --input-script "$here/menu.txt" --frames 600 >"$out/kill_held_next.log" 2>&1
echo "== the next start"; show "$out/kill_held"
grep -h '"payment_succeed"' "$out/kill_held"/*.jsonl | grep -o '"placement":"[a-z]*"' || true

# Kills at the two later points of the same buy: once the pending reward is committed (before the
# grant), and once the grant's commit is made (before the order is confirmed).
for key in IAP.pending_rewards iap_purchases_records; do
    run --data-dir "$out/kill_$key" --input-script "$here/buy.txt" --frames 2400 --kill-after-commit "$key" \
        >"$out/kill_$key.log" 2>&1 || echo "exit $? (killed after the commit of $key)"
    echo "== killed after the commit of $key"; show "$out/kill_$key"
    run --data-dir "$out/kill_$key" --input-script "$here/menu.txt" --frames 600 >"$out/kill_${key}_next.log" 2>&1
    echo "== the next start"; show "$out/kill_$key"; grep "granted earlier" "$out/kill_${key}_next.log" || true
done

# The menu with nothing bought, then orders written into the stand-in's file by hand.
run --data-dir "$out/base" --input-script "$here/setup.txt" --frames 900 >"$out/base.log" 2>&1
orders() { rm -rf "$out/$1" && cp -r "$out/base" "$out/$1" && cat >"$out/$1/billing_orders.json"; }

# A pending order whose receipt was altered after it was signed: refused, nothing granted.
orders tampered <<'JSON'
{"next": 2, "orders": [{"cart": [{"productId": "brevok.hard_80", "quantity": 1}], "state": "pending",
  "transactionId": "BRV.hand-0001", "tampered": true}]}
JSON
run --data-dir "$out/tampered" --input-script "$here/menu.txt" --frames 600 >"$out/tampered.log" 2>&1
echo "== a tampered receipt"; show "$out/tampered"; grep -h "SignatureInvalid" "$out/tampered.log" | head -2 || true

# A pending order of a product the catalogue lacks (a copy of the game beside assets without it):
# it fails unconfirmed, and the next start with the full catalogue grants it once.
lacking="$out/lacking-game"
rm -rf "$lacking" && mkdir -p "$lacking" && cp "$brevok" "$lacking/brevok" && cp -r "$here/../assets" "$lacking/assets"
python3 - "$lacking/assets/configs/iap_catalog.json" <<'PY'
import json, sys
catalog = json.load(open(sys.argv[1]))
catalog["products"] = [p for p in catalog["products"] if p["id"] != "brevok.hard_80"]
json.dump(catalog, open(sys.argv[1], "w"), indent=1)
PY
orders lacking <<'JSON'
{"next": 2, "orders": [{"cart": [{"productId": "brevok.hard_80", "quantity": 1}], "state": "pending",
  "transactionId": "BRV.hand-0002"}]}
JSON
"$lacking/brevok" --headless --dev-panel --seed 3 --dt 0.0166 --remote-config "$here/remote.json" \
    --data-dir "$out/lacking" --input-script "$here/menu.txt" --frames 600 >"$out/lacking.log" 2>&1
rm -rf "$lacking"
echo "== the catalogue lacks the product"; show "$out/lacking"; grep -h "not found!" "$out/lacking.log" | head -1 || true
for pass in 1 2; do
    run --data-dir "$out/lacking" --input-script "$here/menu.txt" --frames 600 >"$out/lacking_next$pass.log" 2>&1
    echo "== start $pass with the full catalogue"; show "$out/lacking"
done

# A new device on the same store account: its orders (no ads, a gem pack) restored from Settings,
# twice. No ads comes back once; the consumable is not restored and no rewards popup shows.
orders restore <<'JSON'
{"next": 3, "orders": [
  {"cart": [{"productId": "no_ads", "quantity": 1}], "state": "confirmed", "transactionId": "BRV.old-0001"},
  {"cart": [{"productId": "brevok.hard_80", "quantity": 1}], "state": "confirmed", "transactionId": "BRV.old-0002"}]}
JSON
for pass in 1 2; do
    run --data-dir "$out/restore" --input-script "$here/restore.txt" --frames 900 --screenshot "$out/restore$pass.png" \
        >"$out/restore$pass.log" 2>&1
    echo "== restore $pass"; show "$out/restore"
    sqlite3 "$out/restore/settings.db" "select key, value from settings where key in ('adsBought', 'IAP.purchase_applied_no_ads')"
done
