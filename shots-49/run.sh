#!/usr/bin/env bash
# Regenerates the runs of where a missing resource leads, from the ranger's info popup:
#  1. the popup's upgrade with both resources enough (level 2, 5 fragments and 50 Soft spent);
#  2. Soft 0 and 6 fragments: the Soft mini shop (soft_open.png), whose store source closes it and
#     the info popup and opens the store at Soft (soft.png), with the saves unchanged;
#  3. 3 fragments: the shard mini shop (shard_open.png), whose battle source takes the MAIN tab;
#  4. with the mini stores installed instead (no shard popup): the not-enough popup, whose store
#     button opens STORE;
#  5. a locked leader's popup.
# The remote configuration opens the menu, store and inventory at level 1 and offers the mini
# popups instead of rewarded ads. Usage: shots-49/run.sh [BREVOK]; writes into shots-49/out/.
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
screens() { grep -o "UIFlowHandler[^ ]* .*\(STORE\|MAIN\|INVENTORY\)[^ ]*" "$1" | tail -n 3 || true; }

# 1.
run --data-dir "$out/base" --input-script "$here/info_upgrade.txt" --frames 2400 \
    --screenshot "$out/info_upgrade.png" >"$out/base.log" 2>&1
echo "1. after the popup's upgrade:"; show "$out/base"

# 2.
from base soft_open && set_ranger "$out/soft_open" 0 6
run --data-dir "$out/soft_open" --input-script "$here/soft_minishop_open.txt" --frames 300 \
    --screenshot "$out/soft_open.png" >"$out/soft_open.log" 2>&1
from base soft && set_ranger "$out/soft" 0 6 && game "$out/soft" >"$out/soft.before"
run --data-dir "$out/soft" --input-script "$here/soft_minishop.txt" --frames 600 \
    --screenshot "$out/soft.png" >"$out/soft.log" 2>&1
game "$out/soft" >"$out/soft.after"
echo "2. Soft 0, 6 fragments, the mini shop's store source: saves $(cmp -s "$out/soft.before" "$out/soft.after" && echo unchanged || echo CHANGED)"
diff "$out/soft.before" "$out/soft.after" || true

# 3.
from base shard_open && set_ranger "$out/shard_open" 1000 3
run --data-dir "$out/shard_open" --input-script "$here/shard_minishop_open.txt" --frames 300 \
    --screenshot "$out/shard_open.png" >"$out/shard_open.log" 2>&1
from base shard && set_ranger "$out/shard" 1000 3
run --data-dir "$out/shard" --input-script "$here/shard_minishop.txt" --frames 600 \
    --screenshot "$out/shard.png" >"$out/shard.log" 2>&1

# 4. The game reads the assets beside its executable first: a copy of brevok beside assets whose
#    inventory config turns the mini shop off installs the mini stores instead.
ministores="$out/ministores"
mkdir -p "$ministores" && cp "$brevok" "$ministores/brevok" && cp -r "$here/../assets" "$ministores/assets"
sed -i 's/"is_minishop_enabled": true/"is_minishop_enabled": false/' "$ministores/assets/configs/inventory.json"
mrun() { "$ministores/brevok" --headless --dev-panel --dt 0.0166 --remote-config "$here/remote.json" "$@"; }
from base store && set_ranger "$out/store" 1000 3
mrun --data-dir "$out/store" --input-script "$here/not_enough_store.txt" \
    --frames 600 --screenshot "$out/not_enough_store.png" >"$out/not_enough_store.log" 2>&1
from base not_enough && set_ranger "$out/not_enough" 1000 3
mrun --data-dir "$out/not_enough" --input-script "$here/not_enough.txt" \
    --frames 300 --screenshot "$out/not_enough.png" >"$out/not_enough.log" 2>&1
rm -rf "$ministores"

# 5.
from base leader
run --data-dir "$out/leader" --input-script "$here/leader.txt" --frames 900 \
    --screenshot "$out/leader.png" >"$out/leader.log" 2>&1
echo "done: $out"
