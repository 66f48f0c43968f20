#!/usr/bin/env bash
# Regenerates the quests popup runs (headless, --seed 3, --dt 0.0166; remote.json made here opens the
# quests from level 2, gives the daily road the thresholds 10, 30 and 60 and daily_enter 10 points):
#  1. collect: consent, the dev win, the quests button, "Complete All Quests", the first item
#     collected, the first marker claimed, the rewards popup closed, the weekly tab; prints the
#     quests' log lines, the reward and currency in the store and the quest analytics, in order;
#  2. kill: the same up to the claim, SIGKILL while the rewards popup shows, then the next start:
#     the reward stays CLAIMED and the currency is granted once;
#  3. go: a tap on a "Start Game" quest starts the campaign level (level 2);
#  4. screenshots: the daily panel (completed items, the road's markers), the weekly panel, the
#     completed-quest popup, the locked marker's tooltip, the battle the GO started.
# Usage: shots-58/run.sh [BREVOK] (default build/test/brevok); writes into shots-58/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
page() { gzip -c | base64 -w0; }
road=$(printf 'id,points_to_claim,elements[0].reward.type,elements[0].reward.id,elements[0].reward.amount,elements[1].reward.type,elements[1].reward.id,elements[1].reward.amount\nr1,10,CURRENCY,Soft,100,,,\nr2,30,CURRENCY_BY_LEVEL,Soft,2,,,\nr3,60,CURRENCY,Hard,5,SKINS_BOOSTER,booster_1,1\n' | page)
quests=$(sed 's/^daily_enter,true,8,5,/daily_enter,true,8,10,/' "$here/../assets/balance/quests/daily_quests.csv" | page)
printf '{"quests": {"quests_start_show_from_level": 2}, "balance": {"balance_quests_daily_trophyroad": "%s", "balance_quests_daily_quests": "%s"}}\n' \
    "$road" "$quests" >"$out/remote.json"
run() { "$brevok" --headless --dev-panel --seed 3 --dt 0.0166 --remote-config "$out/remote.json" "$@"; }
store() {
    sqlite3 "$1/settings.db" "select key, value from settings where key in ('trophy_reward__daily_quest_r1',
        'daily_quest_trophy_road_points', 'Currency_Soft', 'Currency_Soft_total_earned', 'absolute-level-num') order by key"
}
events() {
    cat "$1"/analytics_cloud.jsonl | python3 -c '
import json, sys
for line in sys.stdin:
    e = json.loads(line)
    if e.get("name") in ("quest_action", "item_receive"):
        p = e["params"]
        keys = ("quest_type", "action", "reward_type") if e["name"] == "quest_action" else ("id", "type", "cost", "cost_type", "amount")
        print("  t=%.2f %s %s" % (e["t"], e["name"], " ".join(str(p[k]) for k in keys if k in p)))'
}

run --data-dir "$out/collect" --input-script "$here/collect.txt" --frames 2700 --screenshot "$out/weekly.png" \
    >"$out/collect.log" 2>&1
echo "== the collect, the claim and the weekly tab: log"
grep -E "QuestPopupController|UIQuestContentController|QuestsAudioController|input script" "$out/collect.log" || true
echo "== store"; store "$out/collect"
echo "== quest analytics"; events "$out/collect"

rm -rf "$out/kill"
run --data-dir "$out/kill" --input-script "$here/kill.txt" --frames 100000 >"$out/kill.log" 2>&1 &
pid=$!
for _ in $(seq 1 600); do
    if [ "$(sqlite3 "$out/kill/settings.db" "select value from settings where key = 'trophy_reward__daily_quest_r1'" 2>/dev/null)" = CLAIMED ]; then
        break
    fi
    sleep 0.2
done
sleep 1
kill -9 "$pid" || true
wait "$pid" || echo "exit $? (SIGKILL while the rewards popup shows)"
echo "== killed with the rewards popup open"; store "$out/kill"
run --data-dir "$out/kill" --input-script "$here/menu.txt" --frames 600 >"$out/kill_next.log" 2>&1
echo "== the next start"; store "$out/kill"
echo "item_receive events in the data folder over both starts: $(grep -c "\"name\":\"item_receive\"" "$out/kill/analytics_cloud.jsonl" || true)"

run --data-dir "$out/go" --input-script "$here/go.txt" --frames 700 --screenshot "$out/go_countdown.png" >"$out/go.log" 2>&1
echo "== GO of daily_win"; grep -E "QuestPopupController|GameStarterService|input script" "$out/go.log" || true
store "$out/go" | grep absolute-level-num || true

run --data-dir "$out/daily" --input-script "$here/daily.txt" --frames 1100 --screenshot "$out/daily.png" >"$out/daily.log" 2>&1
run --data-dir "$out/complete" --input-script "$here/complete.txt" --frames 800 --screenshot "$out/complete_popup.png" \
    >"$out/complete.log" 2>&1
run --data-dir "$out/tooltip" --input-script "$here/tooltip.txt" --frames 1245 --screenshot "$out/locked_tooltip.png" \
    >"$out/tooltip.log" 2>&1
for log in daily complete tooltip; do grep "input script" "$out/$log.log" || true; done
echo "== the store before the claim (the daily panel's run)"; store "$out/daily"
echo "== screenshots"; ls "$out"/*.png
