#!/usr/bin/env bash
# Packs by campaign wins, headless (--dt 0.0166, --seed 7), on the shipped albums (unlock level 7) and
# the shipped "pack_by_wins" sheet page (first target: its row of id 0).
#  0. gen.txt: the albums' queue turn at level 7 makes album 1.
#  1. D: a data folder that has not met the consent, at level 7, the game's tutorials done, holding
#     album 1 with its packs-by-wins progress one win short of the first target (WinsCounter =
#     ShowWinsCounter = target - 1, set with sqlite3 on "albums.runtime") and an empty pack queue.
#     before.txt shows the menu with the bar (out/before.png).
#  2. win.txt on D: consent, play, the dev win, continue; back on the menu the packs-by-wins turn runs
#     the bar to the target (out/at_target.png, cut there), queues the target's pack and flies it to
#     the albums tab (out/flight.png), then shows the next target at 0 (out/after.png at the end of
#     the run, and out/after_menu.png from one more run of the same folder without the dev panel).
#     The store's "albums.stickers_packs" and the album's "PacksByWins" are printed before and after.
# Usage: shots-69/wins/run.sh [BREVOK] (default build/test/brevok); writes into shots-69/wins/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --seed 7 --dt 0.0166 "$@"; }
key() { sqlite3 "$1/settings.db" "select value from settings where key = '$2'"; }
# Ints and floats go in as numbers, texts quoted.
set_key() { sqlite3 "$1/settings.db" "delete from settings where key = '$2'; insert into settings(key, type, value) values ('$2', $3, $4);"; }
progress() { key "$1" albums.runtime | python3 -c 'import json,sys; print(json.dumps(json.load(sys.stdin)["CurrentAlbumRuntimeData"]["PacksByWins"]))'; }
target=$(awk -F, '$1 == "0" {print $2}' "$here/../../assets/balance/albums/pack_by_wins.csv")
pack=$(awk -F, '$1 == "0" {print $3}' "$here/../../assets/balance/albums/pack_by_wins.csv")
echo "first target: $target wins for $pack"

# 0.
gen="$out/gen"
run --data-dir "$gen" --frames 60 >"$gen.first.log" 2>&1
set_key "$gen" absolute-level-num 0 7
run --dev-panel --data-dir "$gen" --input-script "$here/gen.txt" --frames 700 >"$gen.log" 2>&1
echo "0. album $(key "$gen" albums.runtime | python3 -c 'import json,sys; print(json.load(sys.stdin)["AlbumNumber"])') made; its PacksByWins: $(progress "$gen")"

# 1.
d="$out/d"
run --data-dir "$d" --frames 60 >"$d.first.log" 2>&1
python3 "$here/../../shots-70/skip_tutorials.py" "$d"
set_key "$d" absolute-level-num 0 7
python3 - "$gen/settings.db" "$d/settings.db" "$target" <<'PY'
import json, sqlite3, sys
src, dst, target = sys.argv[1], sys.argv[2], int(sys.argv[3])
saved = json.loads(sqlite3.connect(src).execute("select value from settings where key='albums.runtime'").fetchone()[0])
saved["CurrentAlbumRuntimeData"]["PacksByWins"] = {
    "EntryIndex": 0, "WinsCounter": target - 1, "ShowWinsCounter": target - 1, "IsRewardClaimed": False}
db = sqlite3.connect(dst)
for key, value in (("albums.runtime", saved), ("albums.stickers_packs", {"PackIds": []})):
    db.execute("delete from settings where key=?", (key,))
    db.execute("insert into settings(key, type, value) values (?, 2, ?)", (key, json.dumps(value, separators=(",", ":"))))
db.commit()
PY
cp -r "$d" "$d.pristine"
echo "1. D before: albums.stickers_packs $(key "$d" albums.stickers_packs); PacksByWins $(progress "$d")"
cp -r "$d.pristine" "$d.before"
run --data-dir "$d.before" --input-script "$here/before.txt" --frames 400 --screenshot "$out/before.png" \
    >"$d.before.log" 2>&1

# 2.
cut_at() {
    local frames="$1" shot="$2" folder="$out/d.cut$1"
    cp -r "$d.pristine" "$folder"
    run --dev-panel --data-dir "$folder" --input-script "$here/win.txt" --frames "$frames" --screenshot "$shot" \
        >"$folder.log" 2>&1 || true
}
cut_at 1040 "$out/at_target.png"
cut_at 1090 "$out/flight.png"
run --dev-panel --data-dir "$d" --input-script "$here/win.txt" --frames 2400 --screenshot "$out/after.png" \
    >"$d.log" 2>&1
echo "2. win.txt on D: level $(key "$d" absolute-level-num)"
grep -h "StickersPacksByLevelWindowQueueHandler" "$d.log" | sed 's/^/   /'
echo "   albums.stickers_packs $(key "$d" albums.stickers_packs); PacksByWins $(progress "$d")"
run --data-dir "$d" --input-script "$here/after.txt" --frames 600 --screenshot "$out/after_menu.png" \
    >"$d.after_menu.log" 2>&1
echo "   the next start shows the next target: PacksByWins $(progress "$d")"
