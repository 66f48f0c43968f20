#!/usr/bin/env bash
# The perks with core upgrades off (remote "core_upgrades_enabled" false, the menu bar from level
# 1): the perks button of the main menu, Start's step of row 0 bought for Soft, Spawn's for a
# rewarded ad (the saves and the analytics they leave); a kill -9 right after the Soft buy, with
# what the store holds then; and the screen scrolled over the first blocker (screenshot).
# Usage: shots-54/run.sh [BREVOK] (default build/test/brevok); writes into shots-54/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() {
    ASAN_OPTIONS=detect_leaks=0 "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 --remote-config "$here/remote.json" "$@"
}
show() {
    sqlite3 "$1/settings.db" "select key, value from settings where key in
        ('player-start-population', 'player-spawn-level', 'player-limit', 'Currency_Soft') order by key"
}

# 1. The buys: Soft 140 after the win (100 + 40), Start's level-1 price 100, Spawn's then short.
run --data-dir "$out/buy" --input-script "$here/buy.txt" --frames 1500 --screenshot "$out/buy.png" >"$out/buy.log" 2>&1
echo "== bought"; show "$out/buy"
grep -h '"name":"item_progression"' "$out/buy/analytics_cloud.jsonl" | grep -o '"params":{[^}]*"placement":"[a-z_]*"' | cut -c1-160
grep -h '"name":"soft_currency"' "$out/buy/analytics_cloud.jsonl" | grep -o '"params":{"value":-[^}]*"screen_id":"[a-z_]*"' | cut -c1-160
grep -h '"type":"show_rewarded"\|"type":"reward_received"' "$out/buy/ads_mediation.jsonl" | cut -c1-160
grep -h 'currency_spend\|"resource_type"' "$out/buy"/analytics_*.jsonl | cut -c1-220 | head -5 || true

# 2. A kill -9 as soon as the Soft buy reached the analytics (the same frame as the tap).
mkdir -p "$out/kill"
run --data-dir "$out/kill" --input-script "$here/buy_soft.txt" --frames 100000 >"$out/kill.log" 2>&1 &
pid=$!
for _ in $(seq 1 3000); do
    if grep -q '"cost_type":"soft"' "$out/kill/analytics_cloud.jsonl" 2>/dev/null; then break; fi
    sleep 0.005
done
kill -9 "$pid"; wait "$pid" 2>/dev/null || true
echo "== killed right after the Soft buy (both the level and the spend, or neither)"; show "$out/kill"

# 3. The screen scrolled over the first blocker, from a save with Start at 6 and Spawn at 5.
mkdir -p "$out/blocker"
sqlite3 "$out/blocker/settings.db" "create table settings (key text primary key not null, type integer not null, value) without rowid;
    insert into settings values ('player-start-population', 0, 6), ('player-spawn-level', 0, 5);"
run --data-dir "$out/blocker" --input-script "$here/blocker.txt" --frames 2200 --screenshot "$out/blocker.png" \
    >"$out/blocker.log" 2>&1
echo "== over the blocker"; show "$out/blocker"
