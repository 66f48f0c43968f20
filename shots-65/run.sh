#!/usr/bin/env bash
# Regenerates the lucky wheel's runs (headless, --seed 7, --dt 0.0166). Every run starts from a data
# folder made by a short first run (the consent windows up, nothing tapped) and then set to the
# wheel's activation level (8, the shipped remote default of "meta_daily_spins_activate_from_level")
# with no tickets; the shipped claim steps start with a FREE step.
#  1. spin.txt: consent; the queue opens the wheel as "triggered"; spin (the free claim pays it),
#     skip, the rewards popup's close, the wheel's close. Prints the wheel's keys, the tickets, the
#     balances before and after, and "roulette_action" in order;
#  2. the same run killed (SIGKILL) right after the commit that writes "lucky.wheel.pity_data" (the
#     spin's one commit, while the wheel turns), and killed right after the claim's commit, each
#     followed by a restart: the store holds the tickets spent and the reward granted, or neither;
#  3. screenshots: the wheel before a spin, mid-spin, with the won sector highlighted, the menu's
#     wheel button with its badge (the wheel closed unspun, its free claim waiting), and the mini
#     shop the get-tickets button opens after the free spin (the day's next step, paid by an ad).
# Usage: shots-65/run.sh [BREVOK] (default build/test/brevok); writes into shots-65/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
dt=0.0166
run() { "$brevok" --headless --dev-panel --seed 7 --dt "$dt" "$@"; }
key() { sqlite3 "$1/settings.db" "select value from settings where key = '$2'"; }
fresh() {  # folder: a copy of the base
    rm -rf "$1" && cp -r "$out/base" "$1"
}
wheel_events() {
    python3 - "$1/analytics_cloud.jsonl" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e.get("name") == "roulette_action":
        p = e.get("params", {})
        keep = {k: p[k] for k in ("action", "tickets", "free_spin", "pity_left", "spins_today", "placement",
                                  "cost_type", "amount", "claim_num", "slot_id", "is_jackpot", "is_guaranteed",
                                  "duration", "session_spins") if k in p}
        print("  ", json.dumps(keep))
PY
}
# The frame of the first "roulette_action" with that action, plus extra seconds.
frame_of() {
    python3 - "$1/analytics_cloud.jsonl" "$2" "$3" "$dt" <<'PY'
import json, sys
path, action, extra, dt = sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4])
for line in open(path):
    e = json.loads(line)
    if e.get("name") == "roulette_action" and e.get("params", {}).get("action") == action:
        print(int((e["t"] + extra) / dt))
        break
PY
}
balances() {
    echo "Wheel_Spin $(key "$1" Currency_Wheel_Spin), Soft $(key "$1" Currency_Soft), Hard $(key "$1" Currency_Hard), Skipit $(key "$1" Currency_Skipit)"
}

run --data-dir "$out/base" --frames 30 >"$out/base.log" 2>&1
sqlite3 "$out/base/settings.db" "insert or replace into settings values('absolute-level-num', 0, 8);
    update settings set value = '0' where key = 'Currency_Wheel_Spin'"
echo "base: level $(key "$out/base" absolute-level-num), $(balances "$out/base")"
echo "   shipped claim steps: $(python3 -c "import json;print(json.load(open('$here/../assets/configs/lucky_wheel/wheel_spins_currency.json'))['claim_steps'])")"

# 1.
fresh "$out/spin"
run --data-dir "$out/spin" --input-script "$here/spin.txt" --frames 3000 >"$out/spin.log" 2>&1
echo "1. the spin (exit 0: every step of spin.txt played)"
for k in lucky.wheel.tickets_daily_data lucky.wheel.was_shown_on_level lucky.wheel.pity_data \
         lucky.wheel.spins_free_timeout_time lucky.wheel_daily.order_json; do
    echo "   $k: $(key "$out/spin" "$k")"
done
echo "   after: $(balances "$out/spin")"
grep -E "Lucky Wheel Reward|LuckyWheel" "$out/spin.log" | sed 's/^/   /' || true
echo "   roulette_action:"; wheel_events "$out/spin"

# 2.
for commit in lucky.wheel.pity_data lucky.wheel.tickets_daily_data; do
    fresh "$out/kill_$commit"
    run --data-dir "$out/kill_$commit" --input-script "$here/spin.txt" --frames 3000 \
        --kill-after-commit "$commit" >"$out/kill_$commit.log" 2>&1 || echo "2. exit $? (killed after the first commit of $commit)"
    echo "   at the kill: $(balances "$out/kill_$commit"); pity $(key "$out/kill_$commit" lucky.wheel.pity_data); claims $(key "$out/kill_$commit" lucky.wheel.tickets_daily_data)"
    run --data-dir "$out/kill_$commit" --input-script "$here/menu.txt" --frames 600 >"$out/kill_${commit}_next.log" 2>&1
    echo "   after the restart: $(balances "$out/kill_$commit"); pity $(key "$out/kill_$commit" lucky.wheel.pity_data); claims $(key "$out/kill_$commit" lucky.wheel.tickets_daily_data)"
done

# 3.
open=$(frame_of "$out/spin" open 1.0)
fresh "$out/shot_before"
run --data-dir "$out/shot_before" --input-script "$here/open.txt" --frames "$open" --screenshot "$out/wheel_before_spin.png" \
    >"$out/shot_before.log" 2>&1
mid=$(frame_of "$out/spin" spin 1.6)
fresh "$out/shot_mid"
run --data-dir "$out/shot_mid" --input-script "$here/spin_only.txt" --frames "$mid" --screenshot "$out/wheel_mid_spin.png" \
    >"$out/shot_mid.log" 2>&1
won=$(frame_of "$out/spin" spin 4.95)
fresh "$out/shot_won"
run --data-dir "$out/shot_won" --input-script "$here/spin_only.txt" --frames "$won" --screenshot "$out/wheel_won_sector.png" \
    >"$out/shot_won.log" 2>&1
badge=$(frame_of "$out/spin" open 5.0)
fresh "$out/shot_badge"
run --data-dir "$out/shot_badge" --input-script "$here/close.txt" --frames "$badge" --screenshot "$out/menu_wheel_button_badge.png" \
    >"$out/shot_badge.log" 2>&1
fresh "$out/shot_shop"
run --data-dir "$out/shot_shop" --input-script "$here/tickets_shop.txt" --frames 900 --screenshot "$out/minishop_wheel_tickets.png" \
    >"$out/shot_shop.log" 2>&1
echo "3. screenshots: $(cd "$out" && ls *.png | tr '\n' ' ') (frames $open, $mid, $won, $badge)"
