#!/usr/bin/env bash
# One campaign win fills the packs-by-wins bar to its target, and the pack it pays is opened on the
# album screen, headless (--dev-panel --seed 7 --dt 0.0166), on the shipped albums (unlock level 7).
#  0. The albums' queue turn at level 7 makes album 1 (shots-68/gen.txt).
#  1. D: a data folder that has not met the consent, at level 7, the other tutorials done, holding
#     that album one campaign win from its first packs-by-wins target (wins = shown = target - 1),
#     every second sticker of each set already found (so a pack brings duplicates), no pack queued.
#  2. open.txt on D: consent, play, the dev win, the win screen's continue; the menu's queue presents
#     the win and queues the target's pack; then the albums tab, the rules, the open-packs button, the
#     closed pack and the tap to continue. Reported: the queue and "PacksByWins" after the win, the
#     stickers found and "album_stars" before and after the opening. The same script cut at a few
#     frames gives the screenshots (out/frame_N.png).
#  3. window_kill.sh (needs Xvfb and xdotool) kills a windowed run in the middle of the reveal.
# Usage: shots-69/open/run.sh [BREVOK] (default build/test/brevok); writes into out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/../.."
brevok="${1:-$root/build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 "$@"; }
key() { sqlite3 "$1/settings.db" "select value from settings where key = '$2'"; }
set_key() { sqlite3 "$1/settings.db" "delete from settings where key = '$2'; insert into settings(key, type, value) values ('$2', $3, $4);"; }
progress() { key "$1" albums.runtime | python3 -c 'import json,sys; print(json.dumps(json.load(sys.stdin)["CurrentAlbumRuntimeData"]["PacksByWins"]))'; }
found() { key "$1" albums.runtime | python3 -c 'import json,sys; a=json.load(sys.stdin)["CurrentAlbumRuntimeData"]; print(sum(s["IsUnlocked"] for st in a["StickersSets"] for s in st["Stickers"]), "of", sum(len(st["Stickers"]) for st in a["StickersSets"]))'; }
stars() { local v; v="$(key "$1" Currency_album_stars)"; echo "${v:-0}"; }

# 0.
gen="$out/gen"
run --data-dir "$gen" --frames 60 >"$gen.first.log" 2>&1
set_key "$gen" absolute-level-num 0 7
run --data-dir "$gen" --input-script "$root/shots-68/gen.txt" --frames 700 >"$gen.log" 2>&1

# 1.
d="$out/d"
run --data-dir "$d" --frames 60 >"$d.first.log" 2>&1
python3 "$root/shots-70/skip_tutorials.py" "$d"
set_key "$d" absolute-level-num 0 7
target=$(python3 - "$gen/settings.db" "$d/settings.db" "$root/assets/balance/albums/pack_by_wins.csv" <<'PY'
import csv, json, sqlite3, sys
src, dst, sheet = sys.argv[1:]
target = next(int(r["wins"]) for r in csv.DictReader(open(sheet)) if r["id"] == "0")
saved = json.loads(sqlite3.connect(src).execute("select value from settings where key='albums.runtime'").fetchone()[0])
album = saved["CurrentAlbumRuntimeData"]
album["PacksByWins"] = {"EntryIndex": 0, "WinsCounter": target - 1, "ShowWinsCounter": target - 1, "IsRewardClaimed": False}
for stickers in (s["Stickers"] for s in album["StickersSets"]):
    for i, sticker in enumerate(stickers):
        sticker["IsUnlocked"] = sticker["IsViewed"] = i % 2 == 0
db = sqlite3.connect(dst)
for key, value in (("albums.runtime", saved), ("albums.stickers_packs", {"PackIds": []})):
    db.execute("delete from settings where key=?", (key,))
    db.execute("insert into settings(key, type, value) values (?, 2, ?)", (key, json.dumps(value, separators=(",", ":"))))
db.commit()
print(target)
PY
)
cp -r "$d" "$d.pristine"
echo "1. D: target $target wins; PacksByWins $(progress "$d"); queue $(key "$d" albums.stickers_packs); stickers found $(found "$d"); album_stars $(stars "$d")"

# The win alone (open.txt up to the queue's popups) holds the queued pack before the opening.
w="$out/d.win"
cp -r "$d" "$w"
grep -v "albums\|Album\|pack_opening\|open_packs" "$here/open.txt" >"$out/win_only.txt"
run --data-dir "$w" --input-script "$out/win_only.txt" --frames 2200 --screenshot "$out/win_menu.png" >"$w.log" 2>&1 || true
echo "   after the win alone: PacksByWins $(progress "$w"); queue $(key "$w" albums.stickers_packs)"

# 2.
run --data-dir "$d" --input-script "$here/open.txt" --frames 3600 --screenshot "$out/after.png" >"$d.log" 2>&1 \
    && echo "2. open.txt played (exit 0)" || echo "2. open.txt: exit $?: $(grep -o 'input script.*' "$d.log" | head -1)"
grep -h "StickersPacksByLevelWindowQueueHandler\|Albums.*Open\|OpenNext" "$d.log" | sed 's/^/   /' | head -12
echo "   after: PacksByWins $(progress "$d"); queue $(key "$d" albums.stickers_packs); stickers found $(found "$d"); album_stars $(stars "$d")"
grep -c "ERROR\|\[error\]" "$d.log" | sed 's/^/   error lines in the log: /' || true
