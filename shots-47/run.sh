#!/usr/bin/env bash
# Regenerates the inventory runs: an upgrade from a card, the same run killed right after the upgrade,
# the colour popup and the skins picker. Usage: shots-47/run.sh [BREVOK] (default build/test/brevok);
# writes into shots-47/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dev-panel --dt 0.0166 --remote-config "$here/remote.json" "$@"; }
keys="'skin_upgrade_level_fighter_ranger','skin_fragments_fighter_ranger','Currency_Soft','current_skin'"
show() { sqlite3 "$1/settings.db" "select key, value from settings where key in ($keys) order by key"; }

# 1. Win, two dev reward batches (6 ranger fragments unlock it), the Inventory tab, the ranger's
#    upgrade button, then the card.
run --data-dir "$out/upgrade" --input-script "$here/inventory_upgrade.txt" --frames 2400 \
    --screenshot "$out/inventory.png" >"$out/upgrade.log" 2>&1
echo "after the upgrade:"; show "$out/upgrade"
echo "the upgrade's Soft spend: $(grep -o '"name":"soft_currency","params":{"value":-[0-9]*,[^}]*"screen_id":"skins_inventory_view"' \
    "$out/upgrade/analytics_cloud.jsonl" | cut -c1-80)"
grep -o '"name":"\(item_progression\|armory_action\)","params":{"action":"[a-z]*"\|"name":"item_progression"' \
    "$out/upgrade/analytics_cloud.jsonl"
# 2. A second start on the same data shows the same.
run --data-dir "$out/upgrade" --frames 300 >"$out/second.log" 2>&1
echo "second start:"; show "$out/upgrade"

# 3. The same run killed with SIGKILL as soon as the upgrade is announced (the sound and the
#    "upgrade" event come together, after the commit): the next start holds the whole upgrade.
"$brevok" --headless --dev-panel --dt 0.0166 --remote-config "$here/remote.json" --data-dir "$out/killed" \
    --input-script "$here/inventory_upgrade.txt" --frames 1000000 >"$out/killed.log" 2>&1 &
pid=$!
for _ in $(seq 1 2000); do
    grep -q '"action":"upgrade"' "$out/killed/analytics_cloud.jsonl" 2>/dev/null && break
    sleep 0.01
done
kill -9 "$pid"; wait "$pid" 2>/dev/null || true
run --data-dir "$out/killed" --frames 300 >"$out/killed_next.log" 2>&1
echo "after SIGKILL and a new start:"; show "$out/killed"

# 4. The colour popup, and the skins picker with a locked fighter highlighted.
run --data-dir "$out/colours" --input-script "$here/colours.txt" --frames 1500 \
    --screenshot "$out/colours.png" >"$out/colours.log" 2>&1
run --data-dir "$out/picker" --input-script "$here/picker.txt" --frames 1200 \
    --screenshot "$out/picker.png" >"$out/picker.log" 2>&1
echo "picker: current_skin $(sqlite3 "$out/picker/settings.db" "select value from settings where key='current_skin'")"
