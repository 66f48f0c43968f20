#!/usr/bin/env bash
# The album screens, headless (--dt 0.0166, --seed 7), on the shipped albums (unlock level 7).
#  0. gen.txt: the albums' queue turn at level 7 makes album 1 and queues its start pack; its
#     new-album popup closes and the start pack flies to the albums tab (out/collect_flight.png).
#  1. a data folder that has not met the consent, holding album 1 from run 0 set with sqlite3: two
#     packs queued, the album's first set with every sticker unlocked and its reward unclaimed
#     (completed elsewhere), one unlocked sticker of the second set not yet viewed. album.txt taps
#     consent, the albums tab, the rules' close, the set rewards popup's close and the open-packs
#     button twice; view.txt, the next run on the same folder, taps the albums tab, that sticker's
#     set card and the sticker, and closes its preview. Afterwards the queue is empty,
#     "albums.shown_info" is 1, the first set is claimed with its Soft in the store and the sticker
#     is viewed. Screenshots: out/album_screen.png (after the opens), out/set_popup.png,
#     out/sticker_preview.png.
#  2. stars.txt: the same album with 100 "album_stars": the stars store's first safe (30 stars,
#     1500 Soft) is bought (out/stars_store.png before the buy); then the same run killed (SIGKILL)
#     right after the first commit of "Currency_Soft_total_earned" (the buy's commit: the menu's
#     start commits the stars' key, not this one): the stars spent and the Soft granted are both
#     there or both missing.
# Usage: shots-68/run.sh [BREVOK] (default build/test/brevok); writes into shots-68/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 "$@"; }
key() { sqlite3 "$1/settings.db" "select value from settings where key = '$2'"; }
# Ints and floats go in as numbers, texts quoted.
set_key() { sqlite3 "$1/settings.db" "delete from settings where key = '$2'; insert into settings(key, type, value) values ('$2', $3, $4);"; }
# Level 7, with the game's tutorials counted as done (the albums' own tutorial would take the menu's turn).
level7() {
    set_key "$1" absolute-level-num 0 7
    python3 "$here/../shots-70/skip_tutorials.py" "$1"
}

# 0.
gen="$out/gen"
run --data-dir "$gen" --frames 60 >"$gen.first.log" 2>&1
level7 "$gen"
run --data-dir "$gen" --input-script "$here/gen.txt" --frames 700 >"$gen.log" 2>&1
echo "0. queue turn at level 7: album $(key "$gen" albums.runtime | python3 -c 'import json,sys; print(json.load(sys.stdin)["AlbumNumber"])'), queue $(key "$gen" albums.stickers_packs)"
# The flight while it is on its way: the same turn cut a few frames after the popup's close.
flight="$out/flight_run"
run --data-dir "$flight" --frames 60 >"$flight.first.log" 2>&1
level7 "$flight"
run --data-dir "$flight" --input-script "$here/gen.txt" --frames 520 --screenshot "$out/collect_flight.png" \
    >"$flight.log" 2>&1 || true

# A data folder that has not met the consent, with album 1 of run 0 set as given.
prepare() {
    local d="$1" mode="$2"
    run --data-dir "$d" --input-script "$here/fresh.txt" --frames 60 >"$d.first.log" 2>&1
    level7 "$d"
    python3 - "$gen/settings.db" "$d/settings.db" "$mode" <<'PY'
import json, sqlite3, sys
src, dst, mode = sys.argv[1:]
saved = json.loads(sqlite3.connect(src).execute("select value from settings where key='albums.runtime'").fetchone()[0])
album = saved["CurrentAlbumRuntimeData"]
sets = album["StickersSets"]
packs = []
if mode == "album":
    for sticker in sets[0]["Stickers"]:
        sticker["IsUnlocked"] = True
        sticker["IsViewed"] = True
    sets[0]["IsRewardClaimed"] = False
    for sticker in sets[1]["Stickers"]:
        sticker["IsUnlocked"] = False
        sticker["IsViewed"] = False
    sets[1]["Stickers"][0]["IsUnlocked"] = True
    packs = ["albums_start", "albums_daily"]
db = sqlite3.connect(dst)
def put(key, kind, value):
    db.execute("delete from settings where key=?", (key,))
    db.execute("insert into settings(key, type, value) values (?, ?, ?)", (key, kind, value))
put("albums.runtime", 2, json.dumps(saved, separators=(",", ":")))
put("albums.stickers_packs", 2, json.dumps({"PackIds": packs}, separators=(",", ":")))
if mode == "stars":
    put("albums.shown_info", 0, 1)
    put("Currency_album_stars", 2, "100")
db.commit()
print(sets[1]["SetId"], sets[0]["SetId"], sets[1]["Stickers"][0]["Id"])
PY
}
report_album() {
    python3 - "$1/settings.db" "$2" "$3" "$4" <<'PY'
import json, sqlite3, sys
db, done_set, viewed_set, sticker = sys.argv[1:]
keys = dict(sqlite3.connect(db).execute("select key, value from settings").fetchall())
album = json.loads(keys["albums.runtime"])["CurrentAlbumRuntimeData"]
sets = {s["SetId"]: s for s in album["StickersSets"]}
viewed = [s for s in sets[viewed_set]["Stickers"] if s["Id"] == sticker][0]
print(f'   albums.stickers_packs: {keys.get("albums.stickers_packs")}')
print(f'   albums.shown_info: {keys.get("albums.shown_info")}')
print(f'   {done_set}: IsRewardClaimed {sets[done_set]["IsRewardClaimed"]}; {viewed_set}/{sticker}: IsUnlocked {viewed["IsUnlocked"]} IsViewed {viewed["IsViewed"]}')
print(f'   unlocked stickers: {sum(s["IsUnlocked"] for st in sets.values() for s in st["Stickers"])}; Currency_Soft {keys.get("Currency_Soft")}; Currency_album_stars {keys.get("Currency_album_stars")}')
PY
}

# 1.
d="$out/album"
prepare "$d" album >"$out/album.ids"
read -r viewed_set done_set sticker <"$out/album.ids"
soft=$(key "$d" Currency_Soft)
cp -r "$d" "$d.pristine"
sed -e "s/@SET@/$viewed_set/" -e "s/@SLOT@/0/" "$here/view.txt.in" >"$out/view.txt"
# A tap now and then finds its target still settling and does nothing; such a run is played again
# from the folder it started from (attempts are reported).
attempt() {
    local folder="$1" from="$2" script="$3" log="$4"; shift 4
    local i
    for i in 1 2 3; do
        rm -rf "$folder" && cp -r "$from" "$folder"
        if run --data-dir "$folder" --input-script "$script" "$@" >"$log" 2>&1; then
            echo "   $(basename "$script"): played in attempt $i"
            return 0
        fi
        echo "   $(basename "$script") attempt $i: $(grep -o "input script line.*" "$log" | head -1)"
    done
    return 1
}
attempt "$d" "$d.pristine" "$here/album.txt" "$d.log" --frames 2100 --screenshot "$out/album_screen.png"
echo "1a. album.txt: consent, tab, rules, set rewards, two opens; Soft before: $soft"
report_album "$d" "$done_set" "$viewed_set" "$sticker"
grep -h "UIAlbumView->OnOpenPacksClicked" "$d.log" | sed 's/^/   /'
cp -r "$d" "$d.opened"
head -n 4 "$out/view.txt" >"$out/set_popup.txt"
attempt "$d.set_popup" "$d.opened" "$out/set_popup.txt" "$d.set_popup.log" --frames 1250 --screenshot "$out/set_popup.png" || true
head -n 5 "$out/view.txt" >"$out/sticker_preview.txt"
attempt "$d.sticker_preview" "$d.opened" "$out/sticker_preview.txt" "$d.sticker_preview.log" --frames 1550 \
    --screenshot "$out/sticker_preview.png" || true
attempt "$d.viewed" "$d.opened" "$out/view.txt" "$d.viewed.log" --frames 2100 || true
echo "1b. view.txt on the same folder: the set card, the sticker, the preview's close"
report_album "$d.viewed" "$done_set" "$viewed_set" "$sticker"

# 2.
s="$out/stars"
prepare "$s" stars >/dev/null
soft=$(key "$s" Currency_Soft)
cp -r "$s" "$s.kill"
cp -r "$s" "$s.shot"
head -n 7 "$here/stars.txt" >"$out/stars_store.txt"
run --data-dir "$s.shot" --input-script "$out/stars_store.txt" --frames 1200 --screenshot "$out/stars_store.png" \
    >"$s.shot.log" 2>&1 || echo "   stars_store run: exit $?"
run --data-dir "$s" --input-script "$here/stars.txt" --frames 1500 >"$s.log" 2>&1
echo "2. stars store (exit 0): album_stars 100 -> $(key "$s" Currency_album_stars), Soft $soft -> $(key "$s" Currency_Soft)"
run --data-dir "$s.kill" --input-script "$here/stars.txt" --frames 1500 \
    --kill-after-commit Currency_Soft_total_earned >"$s.kill.log" 2>&1 || echo "   killed run: exit $? (killed right after the buy's commit)"
echo "   after the kill: album_stars 100 -> $(key "$s.kill" Currency_album_stars), Soft $soft -> $(key "$s.kill" Currency_Soft)"
