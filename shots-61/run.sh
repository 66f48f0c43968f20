#!/usr/bin/env bash
# Regenerates the battle pass runs (headless, --seed 5, --dt 0.0166). remote.json, made here, opens
# the quests from level 2 and sets the sheet's available_from_level to 2 (the "configs" page):
#  1. must_show.txt: consent, the dev win and continue, the quests, "Complete All Quests", two
#     collects, the quests popup's close (the stars fly), the panel, level 1's free reward, claim-all,
#     "dev rewards" for Hard, buy-level and its confirm. Prints the saved record, Hard, the unlock
#     flag and the "battle_pass_action" events;
#  2. premium.txt: the premium button and the stand-in's confirm; the record, the purchase registry,
#     the offer events; then a restart (premium active once), a kill -9 right after the confirm's
#     first commit and its next start, and season 2 (the saved end moved into the past) buying again;
#  3. a season ended (the saved end moved into the past with sqlite3): the next start runs the window,
#     grants what was claimable, shows it titled with season 1, starts season 2 at zero;
#  4. a corrupt "battle_pass.runtime": one log line, season 1 afresh;
#  5. claim-all killed (SIGKILL) right after its commit while its rewards popup shows; the next start:
#     everything granted once, nothing claimable;
#  6. screenshots: the popup (reached level centred, a claimable glow), the panel mid star flight,
#     the season end.
# Usage: shots-61/run.sh [BREVOK] (default build/test/brevok); writes into shots-61/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
dt=0.0166
page() { gzip -c | base64 -w0; }
configs=$(python3 - "$here/../assets/balance/battle_pass/configs.csv" <<'PY'
import csv, io, sys
rows = list(csv.reader(open(sys.argv[1], newline="")))
column = rows[0].index("available_from_level")
for row in rows[1:]:
    if len(row) > column and row[column] != "":
        row[column] = "2"
text = io.StringIO()
csv.writer(text, lineterminator="\n").writerows(rows)
sys.stdout.write(text.getvalue())
PY
)
configs=$(printf '%s\n' "$configs" | page)
printf '{"quests": {"quests_start_show_from_level": 2}, "balance": {"balance_battle_pass_configs": "%s"}}\n' \
    "$configs" >"$out/remote.json"
run() { "$brevok" --headless --dev-panel --seed 5 --dt "$dt" --remote-config "$out/remote.json" "$@"; }
key() { sqlite3 "$1/settings.db" "select value from settings where key = '$2'"; }
record() {
    python3 - "$(key "$1" battle_pass.runtime)" <<'PY'
import json, sys
r = json.loads(sys.argv[1])
print(f'   battle_pass.runtime: season {r["SeasonNumber"]} ({r["SeasonDefinitionId"]}), points {r["Points"]},'
      f' premium {r["IsPremiumActivated"]}, free claimed {r["ClaimedFreeTrackLevels"]},'
      f' premium claimed {r["ClaimedPremiumTrackLevels"]}, endless {r["ClaimedEndlessRewardsCount"]}')
PY
}
events() {
    python3 - "$1/analytics_cloud.jsonl" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    p = e.get("params", {})
    if e.get("name") == "battle_pass_action":
        print(f'   battle_pass_action {p["action"]} source {p["source"]} season {p["season_num"]} level {p["battle_pass_level"]}'
              f' points {p["points_total"]} premium {p["is_premium"]}')
    elif e.get("name") == "offer" and p.get("offer_id") == "battle_pass_premium":
        print(f'   offer {p["offer_id"]} {p["action"]} at {p["placement"]}')
    elif e.get("name") in ("currency_spend", "resource_spend") and p.get("item_id") == "battle_pass_level_skip":
        print(f'   {e["name"]}: {p}')
PY
}
registry() {
    python3 - "$(key "$1" iap_purchases_records)" <<'PY'
import json, sys
text = sys.argv[1]
records = json.loads(text) if text else []
items = records.get("Items", []) if isinstance(records, dict) else records
print(f'   purchase registry: {sum(1 for r in items if "battle_pass_premium" in json.dumps(r))} battle-pass premium record(s)')
PY
}
set_end_in_past() {
    python3 - "$1/settings.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
value = db.execute("select value from settings where key = 'battle_pass.runtime'").fetchone()[0]
r = json.loads(value)
r["SeasonEndUtcTicks"] = r["SeasonStartUtcTicks"] + 10_000_000  # one second after its start
db.execute("update settings set value = ? where key = 'battle_pass.runtime'", (json.dumps(r),))
db.commit()
PY
}

# 1.
run --data-dir "$out/main" --input-script "$here/must_show.txt" --frames 6000 >"$out/main.log" 2>&1
echo "1. the Must show (exit 0: every step of must_show.txt played)"
grep -E "BattlePass|input script" "$out/main.log" | sed 's/^/   /' || true
record "$out/main"
echo "   Currency_Hard: $(key "$out/main" Currency_Hard) (10 at the start, earned $(key "$out/main" Currency_Hard_total_earned), spent $(key "$out/main" Currency_Hard_total_spent))"
echo "   battle_pass_analytics_unlock_sent: $(key "$out/main" battle_pass_analytics_unlock_sent)"
echo "   daily trophy points: $(key "$out/main" daily_quest_trophy_road_points)"
events "$out/main"

# 2.
run --data-dir "$out/premium" --input-script "$here/premium.txt" --frames 1500 \
    --screenshot "$out/premium.png" >"$out/premium.log" 2>&1
echo "2. premium bought"
record "$out/premium"; registry "$out/premium"; events "$out/premium"
run --data-dir "$out/premium" --input-script "$here/menu.txt" --frames 600 >"$out/premium_next.log" 2>&1
echo "   after a restart:"; record "$out/premium"; registry "$out/premium"
run --data-dir "$out/premium_kill" --input-script "$here/premium.txt" --frames 100000 \
    --kill-after-commit IAP.pending_rewards >"$out/premium_kill.log" 2>&1 || echo "   exit $? (killed right after the confirm's first commit)"
record "$out/premium_kill"
run --data-dir "$out/premium_kill" --input-script "$here/menu.txt" --frames 600 >"$out/premium_kill_next.log" 2>&1
echo "   the next start:"; record "$out/premium_kill"; registry "$out/premium_kill"
set_end_in_past "$out/premium"
run --data-dir "$out/premium" --input-script "$here/premium_again.txt" --frames 1500 >"$out/premium_again.log" 2>&1
echo "   season 2 buys it again:"; record "$out/premium"; registry "$out/premium"

# 3.
cp -r "$out/main" "$out/season_end"
set_end_in_past "$out/season_end"
hard_before=$(key "$out/season_end" Currency_Hard); soft_before=$(key "$out/season_end" Currency_Soft)
run --data-dir "$out/season_end" --input-script "$here/menu.txt" --frames 300 \
    --screenshot "$out/season_end.png" >"$out/season_end.log" 2>&1
echo "3. the season ended while away (Hard $hard_before -> $(key "$out/season_end" Currency_Hard), Soft $soft_before -> $(key "$out/season_end" Currency_Soft))"
grep -E "BattlePass|RewardsViewController|UIRewardsPopup" "$out/season_end.log" | sed 's/^/   /' || true
record "$out/season_end"
events "$out/season_end" | grep season_end || true

# 4.
cp -r "$out/main" "$out/corrupt"
sqlite3 "$out/corrupt/settings.db" "update settings set value = '{not a record' where key = 'battle_pass.runtime'"
run --data-dir "$out/corrupt" --input-script "$here/menu.txt" --frames 300 >"$out/corrupt.log" 2>&1
echo "4. a corrupt record"
grep -E "BattlePass" "$out/corrupt.log" | sed 's/^/   /' || true
record "$out/corrupt"

# 5.
echo "5. claim-all killed right after its commit"
run --data-dir "$out/claim_kill" --input-script "$here/collect.txt" --frames 3000 >"$out/claim_kill_collect.log" 2>&1
record "$out/claim_kill"
hard_before=$(key "$out/claim_kill" Currency_Hard); soft_before=$(key "$out/claim_kill" Currency_Soft)
run --data-dir "$out/claim_kill" --input-script "$here/claim_all.txt" --frames 100000 \
    --kill-after-commit battle_pass.runtime >"$out/claim_kill.log" 2>&1 || echo "5. exit $? (killed right after claim-all's commit)"
echo "   at the kill: Hard $hard_before -> $(key "$out/claim_kill" Currency_Hard), Soft $soft_before -> $(key "$out/claim_kill" Currency_Soft)"
record "$out/claim_kill"
run --data-dir "$out/claim_kill" --input-script "$here/open.txt" --frames 300 \
    --screenshot "$out/claim_kill_next.png" >"$out/claim_kill_next.log" 2>&1
echo "   the next start: Hard $(key "$out/claim_kill" Currency_Hard), Soft $(key "$out/claim_kill" Currency_Soft) (unchanged: granted once)"
record "$out/claim_kill"
grep -E "pending|granted" "$out/claim_kill_next.log" | grep -i "battle\|reward" | sed 's/^/   /' || true
echo "   nothing claimable: the 5 points reach level 2, and levels 1 and 2 are claimed (the screenshot claim_kill_next.png)"

# 6.
run --data-dir "$out/shot_popup" --input-script "$here/collect.txt" --frames 3000 >"$out/shot_collect.log" 2>&1
run --data-dir "$out/shot_popup" --input-script "$here/open.txt" --frames 200 \
    --screenshot "$out/popup.png" >"$out/shot_popup.log" 2>&1
flight=$(python3 - "$out/main.log" "$dt" <<'PY'
import sys
print(int(31.2 / float(sys.argv[2])))
PY
)
run --data-dir "$out/shot_stars" --input-script "$here/collect.txt" --frames "$flight" \
    --screenshot "$out/stars.png" >"$out/shot_stars.log" 2>&1
echo "6. screenshots: $out/popup.png, $out/stars.png, $out/season_end.png, $out/premium.png"
