#!/usr/bin/env bash
# Regenerates the runs of local notifications, the developer tools and the battle statistics.
# Usage: shots-46/run.sh [BREVOK]  (default build/test/brevok); writes into shots-46/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dt 0.0166 "$@"; }

# 1. Consent, then the player leaves: the plan goes to the device's stand-in and the settings store.
run --data-dir "$out/away" --input-script "$here/notifications_away.txt" --frames 500 >"$out/away.log" 2>&1
echo "planned (stand-in journal):"; grep '"schedule"' "$out/away/notifications.jsonl" | cut -c1-260
echo "saved plan:"; sqlite3 "$out/away/settings.db" "select value from settings where key='dravik.notifications.scheduled'"

# 2. The same, killed with SIGKILL right after the plan was made: the plan is already in the store.
"$brevok" --headless --dt 0.0166 --data-dir "$out/killed" --input-script "$here/notifications_away.txt" \
    --frames 1000000 >"$out/killed.log" 2>&1 &
pid=$!
for _ in $(seq 1 200); do grep -q '"schedule"' "$out/killed/notifications.jsonl" 2>/dev/null && break; sleep 0.05; done
sleep 0.2; kill -9 "$pid"; wait "$pid" 2>/dev/null || true
echo "after SIGKILL, saved plan:"; sqlite3 "$out/killed/settings.db" \
    "select substr(value,1,200) from settings where key='dravik.notifications.scheduled'"

# 3. The next start opened by tapping notification 1: one "app_open_local_notification".
run --data-dir "$out/killed" --opened-from-notification 1 --frames 400 >"$out/opened.log" 2>&1
echo "app_open_local_notification events: $(grep -c app_open_local_notification "$out/killed/analytics_cloud.jsonl")"

# 4. Leave and come back: every notification is withdrawn and the saved plan emptied.
run --data-dir "$out/back" --input-script "$here/notifications_away_back.txt" --frames 500 >"$out/back.log" 2>&1
grep -E '"cancel_all"' "$out/back/notifications.jsonl" | tail -1
echo "saved plan after coming back:"; sqlite3 "$out/back/settings.db" \
    "select value from settings where key='dravik.notifications.scheduled'"

# 5. Developer tools (--dev-panel): the VISUAL pages by script, two autoplayed battles -> two CSV rows.
run --dev-panel --seed 2024 --data-dir "$out/autoplay" --input-script "$here/autoplay_csv.txt" \
    --frames 3000 >"$out/autoplay.log" 2>&1
grep -E "DebugLogsController|log level" "$out/autoplay.log" | head -2
echo "autoplay_battles.csv: $(wc -l <"$out/autoplay/autoplay_battles.csv") lines, header of \
$(head -1 "$out/autoplay/autoplay_battles.csv" | tr ',' '\n' | wc -l) columns"
cut -d, -f1-12 "$out/autoplay/autoplay_battles.csv"
# 6. The shipped run (no --dev-panel) writes no CSV.
run --seed 2024 --data-dir "$out/shipped" --input-script "$here/notifications_away.txt" --frames 300 \
    >"$out/shipped.log" 2>&1
ls "$out/shipped/autoplay_battles.csv" 2>/dev/null || echo "shipped run: no autoplay_battles.csv"
