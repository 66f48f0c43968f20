#!/usr/bin/env bash
# Regenerates the info popup runs: an upgrade from the ranger's info popup, the same popup with the
# currency short (the mini shop is not built, so nothing opens and nothing is saved), with fragments
# short (the not-enough popup, whose store button opens STORE), and a locked leader's popup.
# Usage: shots-49/run.sh [BREVOK] (default build/test/brevok); writes into shots-49/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dev-panel --dt 0.0166 --remote-config "$here/remote.json" "$@"; }
keys="'skin_upgrade_level_fighter_ranger','skin_fragments_fighter_ranger','Currency_Soft'"
show() { sqlite3 "$1/settings.db" "select key, value from settings where key in ($keys) order by key"; }
game() { sqlite3 "$1/settings.db" "select key, value from settings where key not like '%session%' and key not like 'total_%' order by key"; }
from() { rm -rf "$out/$2" && cp -r "$out/$1" "$out/$2"; }
set_ranger() {
    sqlite3 "$1/settings.db" "update settings set value='$2' where key='Currency_Soft';
                              update settings set value=$3 where key='skin_fragments_fighter_ranger'"
}

# 1. Win, two dev reward batches (6 ranger fragments unlock it), the Inventory tab, the ranger card
#    (its info popup), then the popup's upgrade: level 2, 5 fragments and 50 Soft spent.
run --data-dir "$out/upgrade" --input-script "$here/info_upgrade.txt" --frames 2400 \
    --screenshot "$out/info_upgrade.png" >"$out/upgrade.log" 2>&1
echo "after the popup's upgrade:"; show "$out/upgrade"

# 2. Soft 0 and 6 fragments: the popup shows the price in its not-enough text; its upgrade asks for
#    the Soft mini shop, which is not built yet, so nothing opens and the game's saves do not change.
from upgrade soft0 && set_ranger "$out/soft0" 0 6 && game "$out/soft0" >"$out/soft0.before"
run --data-dir "$out/soft0" --input-script "$here/popup_upgrade.txt" --frames 900 \
    --screenshot "$out/soft0.png" >"$out/soft0.log" 2>&1
game "$out/soft0" >"$out/soft0.after"
echo "Soft 0, 6 fragments, the popup's upgrade: saves $(cmp -s "$out/soft0.before" "$out/soft0.after" && echo unchanged || echo CHANGED)"

# 3. 3 fragments: no shard mini shop either, so the not-enough popup opens; its store button opens
#    STORE and closes both popups.
from upgrade short && set_ranger "$out/short" 1000 3
run --data-dir "$out/short" --input-script "$here/not_enough.txt" --frames 900 \
    --screenshot "$out/not_enough.png" >"$out/not_enough.log" 2>&1
from upgrade store && set_ranger "$out/store" 1000 3
run --data-dir "$out/store" --input-script "$here/not_enough_store.txt" --frames 900 \
    --screenshot "$out/not_enough_store.png" >"$out/not_enough_store.log" 2>&1

# 4. A locked leader's info popup: its ability's figures without the next level's values.
from upgrade leader
run --data-dir "$out/leader" --input-script "$here/leader.txt" --frames 900 \
    --screenshot "$out/leader.png" >"$out/leader.log" 2>&1
