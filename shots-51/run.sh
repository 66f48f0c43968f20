#!/usr/bin/env bash
# Regenerates the purchase runs (headless, the store open from level 1): the 80-gem pack bought
# through the stand-in's sheet (the saves, the order and the analytics it leaves), the same buy
# cancelled, and a kill -9 while the stand-in holds the order unconfirmed, with the next start.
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
