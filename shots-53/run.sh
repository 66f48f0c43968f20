#!/usr/bin/env bash
# The Core upgrades tab from level 1 (headless, --seed 7): the menu's bar from level 1, level 1's
# soft rate pinned at 20 (the stage pays 40), the core-upgrades sheet's config page (m 5, ads mode
# ALWAYS) and rewards page (rank 1: 25 Soft, rank 2: 3 Hard). The script buys Start for Soft, closes
# rank 1's rewards popup, upgrades Spawn through a rewarded test ad and closes rank 2's popup; then
# the store and the analytics are printed against what they should hold.
# Usage: shots-53/run.sh [BREVOK] (default build/test/brevok); writes into shots-53/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { ASAN_OPTIONS=detect_leaks=0 "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 "$@"; }
page() { printf "$1" | gzip -c | base64 -w0; }
soft_rate=$(page "$(cat "$here/../assets/balance/meta/soft_rate.csv" | sed 's/^1,.*/1,20/')\n")
config=$(page 'id,enable_notifier_on_ads,available_from_level,ads_mode,is_minishop_enabled,max_upgrades_per_stage\nconfig,false,3,ALWAYS,false,5\n')
rewards=$(page 'id,rank,reward.type,reward.id,reward.amount\nrank_1,1,CURRENCY,Soft,25\nrank_2,2,CURRENCY,Hard,3\n')
printf '{"ui": {"ui_show_menu_navigation_from_level": 1}, "balance": {"balance_meta_soft_rate": "%s", "balance_core_upgrades_config": "%s", "balance_core_upgrades_rewards": "%s"}}\n' \
    "$soft_rate" "$config" "$rewards" >"$out/remote.json"
printf '{"ui": {"ui_show_menu_navigation_from_level": 1}, "meta": {"core_upgrades_enabled": false}}\n' >"$out/off_remote.json"
value() { sqlite3 "$1/settings.db" "select value from settings where key = '$2'" 2>/dev/null || true; }
# Runs in the background until cond (a shell test on the data folder) holds, then kill -9.
kill_when() {
    local dir="$1" script="$2" cond="$3"
    # The game itself in the background (not through run: $! would be the subshell, not the game).
    ASAN_OPTIONS=detect_leaks=0 "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 --data-dir "$dir" \
        --input-script "$script" --remote-config "$out/remote.json" --frames 100000 >"$dir.log" 2>&1 &
    local pid=$!
    for _ in $(seq 1 1200); do
        if [ -f "$dir/settings.db" ] && eval "$cond"; then break; fi
        sleep 0.02
    done
    kill -9 "$pid"; wait "$pid" 2>/dev/null || true
}

run --data-dir "$out/must_show" --input-script "$here/must_show.txt" --remote-config "$out/remote.json" \
    --frames 4800 --screenshot "$out/must_show.png" >"$out/must_show.log" 2>&1
d="$out/must_show"
echo "== store (expected: start 2, spawn 2, collected rank 2, Soft 65, Hard +3)"
for key in player-start-population player-spawn-level core_upgrades.last_collected_rank Currency_Soft Currency_Hard; do
    echo "$key: $(value "$d" "$key")"
done
echo "== core_upgrade events (expected: soft then ads, upgrades_cnt 1 then 2)"
grep -h '"name":"core_upgrade"' "$d/analytics_cloud.jsonl" | grep -o '"skill_name":"[a-z]*","upgrade_currency":"[a-z]*"\|"upgrades_cnt":[0-9]*\|"hard_balance":[0-9]*' | paste -sd' '
echo "== grants under core_upgrades_view"
grep -h 'core_upgrades_view' "$d"/analytics_*.jsonl | grep -o '"name":"[a-z_]*"[^}]*' | cut -c1-200 | sort -u
echo "== warnings and errors"
grep -E "^\[(warning|error)\]" "$out/must_show.log" | sort | uniq -c | sort -rn | head -20 || true

# Core upgrades off: the tab stays locked (off.png shows the menu, not the screen) and Limit keeps
# following the campaign (no saved Limit level).
run --data-dir "$out/off" --input-script "$here/feature_off.txt" --remote-config "$out/off_remote.json" \
    --frames 1500 --screenshot "$out/off.png" >"$out/off.log" 2>&1
echo "== core upgrades off (expected: no upgrade, no saved Limit level, no collected rank)"
echo "core_upgrade events: $(grep -c '"name":"core_upgrade"' "$out/off/analytics_cloud.jsonl" || true)"
echo "player-limit-level: '$(value "$out/off" player-limit-level)' core_upgrades.last_collected_rank: '$(value "$out/off" core_upgrades.last_collected_rank)'"
grep "input script" "$out/off.log" || true

# A kill -9 while the bar counts to rank 2 (Spawn's ad upgrade is saved, rank 2's reward is not):
# the collected rank stays 1; the next start plays rank 2 and grants it once, rank 1 not again.
kill_when "$out/kill" "$here/must_show.txt" \
    '[ "$(value "$out/kill" player-spawn-level)" = 2 ] && [ "$(value "$out/kill" core_upgrades.last_collected_rank)" = 1 ]'
echo "== kill -9 during the count to rank 2 (expected: rank 1, Soft 65, Hard 12)"
echo "rank $(value "$out/kill" core_upgrades.last_collected_rank) Soft $(value "$out/kill" Currency_Soft) Hard $(value "$out/kill" Currency_Hard)"
run --data-dir "$out/kill" --input-script "$here/reopen.txt" --remote-config "$out/remote.json" --frames 1500 \
    >"$out/kill_reopen.log" 2>&1
echo "== the next start (expected: rank 2, Soft 65, Hard 15, one more Hard grant under core_upgrades_view)"
echo "rank $(value "$out/kill" core_upgrades.last_collected_rank) Soft $(value "$out/kill" Currency_Soft) Hard $(value "$out/kill" Currency_Hard)"
echo "grants: $(grep -h '"screen_id":"core_upgrades_view"' "$out/kill/analytics_cloud.jsonl" | grep -o '"name":"[a-z_]*_currency","params":{"value":[0-9]*' | tr '\n' ' ')"
grep "input script" "$out/kill_reopen.log" || true

# kill -9 right after the commit of the Start card's buy: its spend and its level were one commit,
# so the store holds both (Start 2, Soft 140 - 100) or, killed earlier, neither.
run --data-dir "$out/kill_buy" --input-script "$here/must_show.txt" --remote-config "$out/remote.json" \
    --frames 4800 --kill-after-commit player-start-population >"$out/kill_buy.log" 2>&1 || true
d="$out/kill_buy"
echo "== killed after the buy's commit (expected: Start 2 with Soft 40)"
echo "Start $(value "$d" player-start-population) Soft $(value "$d" Currency_Soft)"

# The start-up levelling of 7, 1, 1 (a store raised by hand to Start 7) killed right after the
# commit that moves the collected rank: the levels and the rank were one commit.
d="$out/kill_levelling"
rm -rf "$d" && cp -r "$out/must_show" "$d"
sqlite3 "$d/settings.db" "update settings set value = 7 where key = 'player-start-population';
                          update settings set value = 1 where key = 'player-spawn-level';
                          delete from settings where key = 'core_upgrades.last_collected_rank'"
echo "== before: Start $(value "$d" player-start-population) Spawn $(value "$d" player-spawn-level) Limit '$(value "$d" player-limit-level)'"
run --data-dir "$d" --remote-config "$out/remote.json" --frames 900 \
    --kill-after-commit core_upgrades.last_collected_rank >"$d.log" 2>&1 || true
echo "== killed after the levelling's commit (expected: Start 7, Spawn 6, Limit 6, collected rank 16)"
echo "Start $(value "$d" player-start-population) Spawn $(value "$d" player-spawn-level)" \
     "Limit $(value "$d" player-limit-level) rank $(value "$d" core_upgrades.last_collected_rank)"
