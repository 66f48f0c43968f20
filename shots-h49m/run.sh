#!/usr/bin/env bash
# The Soft mini shop from the ranger's info popup: a dev win and the popup's upgrade make the data
# folder, then with Soft 0 and 6 fragments the popup's upgrade opens the Soft mini shop (open.png)
# and its store source closes it and the info popup and opens the store at Soft (soft0.png).
# Usage: shots-h49m/run.sh [BREVOK] (default build/test/brevok); writes into shots-h49m/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dev-panel --dt 0.0166 --remote-config "$here/remote.json" "$@"; }
game() { sqlite3 "$1/settings.db" "select key, value from settings where key not like '%session%' and key not like 'total_%' order by key"; }
soft0() {
    rm -rf "$out/$1" && cp -r "$out/base" "$out/$1"
    sqlite3 "$out/$1/settings.db" "update settings set value='0' where key='Currency_Soft';
                                   update settings set value=6 where key='skin_fragments_fighter_ranger'"
}
run --data-dir "$out/base" --input-script "$here/info_upgrade.txt" --frames 2400 >"$out/base.log" 2>&1
soft0 open
run --data-dir "$out/open" --input-script "$here/soft_minishop_open.txt" --frames 300 \
    --screenshot "$out/open.png" >"$out/open.log" 2>&1
soft0 soft0 && game "$out/soft0" >"$out/soft0.before"
run --data-dir "$out/soft0" --input-script "$here/soft_minishop.txt" --frames 900 \
    --screenshot "$out/soft0.png" >"$out/soft0.log" 2>&1
game "$out/soft0" >"$out/soft0.after"
echo "saves after the store source (the store rolls its daily slots when it first opens):"
diff "$out/soft0.before" "$out/soft0.after" || true
