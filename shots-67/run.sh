#!/usr/bin/env bash
# The sticker albums' core, headless (--dev-panel --seed 7 --dt 0.0166), on the shipped defaults
# (albums from level 7; the start pack "albums_start" rolls 5 stickers). Each run makes its data
# folder with a first short run, then sets the player to level 7 with sqlite3:
#  1. open.txt: consent, then the main menu's dev/albums/open_next once the windows queue's "albums"
#     turn has generated album 1 and queued its start pack: "albums.runtime" holds album 1 with
#     IsStartPackGranted and the pack's stickers unlocked, "albums.stickers_packs" is empty, and the
#     analytics hold "album_action" get_pack / get_card and "sticker_action" get (out/menu.png);
#  2. killed (SIGKILL) during the open: right after the pity roll's own commit (the pack is still
#     queued and the album unchanged), and right after the open's one commit (the pack is gone and its
#     stickers saved); after a restart one more open_next opens the queued pack once, or nothing;
#  3. a head pack that cannot resolve (the album's commons made uncommon, so "albums_start"'s common
#     row has nothing to fall back to): it is logged and dropped without a pity roll, and the pack
#     behind it ("albums_rare") opens in the same tap;
#  4. expire.txt on run 1's folder: the dev row's "expire" moves album 1's start back by its 28 days and
#     runs the window turn: album 1 is marked expired and saved, then album 2 is generated with its
#     start pack (the pack queue emptied, the stars reset) (out/menu_album2.png).
# Usage: shots-67/run.sh [BREVOK] (default build/test/brevok); writes into shots-67/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 "$@"; }
key() { sqlite3 "$1/settings.db" "select value from settings where key = '$2'"; }
prepare() {
    run --data-dir "$1" --frames 120 >"$1.first.log" 2>&1
    sqlite3 "$1/settings.db" "delete from settings where key = 'absolute-level-num';
      insert into settings(key, type, value) values ('absolute-level-num', 0, 7);"
    python3 "$here/../shots-70/skip_tutorials.py" "$1"
}
album() {
    python3 - "$(key "$1" albums.runtime)" <<'PY'
import json, sys
saved = json.loads(sys.argv[1]) if sys.argv[1] else {}
a = saved.get("CurrentAlbumRuntimeData", {})
stickers = [s for st in a.get("StickersSets", []) for s in st["Stickers"]]
unlocked = [f'{s["SetId"]}/{s["Id"]}' for s in stickers if s["IsUnlocked"]]
print(f'   albums.runtime: album {a.get("Number")} (has album {saved.get("HasCurrentAlbumRuntimeData")}), '
      f'IsStartPackGranted {a.get("IsStartPackGranted")}, {len(unlocked)}/{len(stickers)} unlocked: {" ".join(unlocked)}')
PY
    echo "   albums.stickers_packs: $(key "$1" albums.stickers_packs); Currency_album_stars: $(key "$1" Currency_album_stars)"
}
events() {
    python3 - "$1/analytics_cloud.jsonl" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    p = e.get("params", {})
    if e.get("name") == "album_action":
        print(f'     album_action: {p.get("action")} reason "{p.get("reason")}" rarity {p.get("rarity", "-")}')
    elif e.get("name") == "sticker_action":
        print(f'     sticker_action: {p.get("action")} {p.get("rarity")} is_new {p.get("is_new")} '
              f'{p.get("set_name")} {p.get("set_completeness")} uniq {p.get("uniq_stickers")}/{p.get("album_size")}')
    elif e.get("name") == "stars_currency":
        print(f'     stars_currency: {p.get("item_id")} {p.get("value")}')
PY
}

# 1.
d="$out/open"
prepare "$d"
run --data-dir "$d" --input-script "$here/open.txt" --frames 900 --screenshot "$out/menu.png" >"$d.log" 2>&1
echo "1. level 7, open.txt (exit 0: every step played)"
album "$d"
events "$d"
grep "AlbumsDevActions->OpenNextPack" "$d.log" | sed 's/^/     /'

# 2.
n=0
for commit in pity_timer.state.albums_start albums.stickers_packs; do
    n=$((n + 1))
    d="$out/kill_$n"
    prepare "$d"
    run --data-dir "$d" --input-script "$here/menu.txt" --frames 600 >"$d.menu.log" 2>&1
    echo "2.$n album 1 with its start pack queued:"
    album "$d"
    run --data-dir "$d" --input-script "$here/open_again.txt" --frames 900 --kill-after-commit "$commit" \
        >"$d.log" 2>&1 || echo "   exit $? (killed right after the first commit writing $commit)"
    album "$d"
    run --data-dir "$d" --frames 600 >"$d.restart.log" 2>&1
    echo "   after a restart:"
    album "$d"
    run --data-dir "$d" --input-script "$here/open_again.txt" --frames 900 >"$d.again.log" 2>&1
    echo "   open_next once more: $(grep -c "OpenNextPack: pack" "$d.again.log") stickers logged$(grep -o "no pack opened" "$d.again.log" | head -1 | sed 's/^/, /')"
    album "$d"
done

# 3.
d="$out/stuck"
prepare "$d"
run --data-dir "$d" --input-script "$here/menu.txt" --frames 600 >"$d.menu.log" 2>&1
python3 - "$d/settings.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
saved = json.loads(db.execute("select value from settings where key = 'albums.runtime'").fetchone()[0])
for s in saved["CurrentAlbumRuntimeData"]["StickersSets"]:
    for sticker in s["Stickers"]:
        if sticker["Rarity"] == 1:
            sticker["Rarity"] = 2
db.execute("update settings set value = ? where key = 'albums.runtime'", (json.dumps(saved),))
db.execute("""update settings set value = '{"PackIds":["albums_start","albums_rare"]}' where key = 'albums.stickers_packs'""")
db.commit()
PY
echo "3. the album's commons made uncommon; queue albums_start, albums_rare:"
album "$d"
run --data-dir "$d" --input-script "$here/open_again.txt" --frames 900 >"$d.log" 2>&1
grep "AlbumsStickerPackProvider->OpenNextPack\|AlbumsDevActions->OpenNextPack" "$d.log" | sed 's/^/     /'
album "$d"
echo "   pity pools saved: $(sqlite3 "$d/settings.db" "select key from settings where key like 'pity_timer.state.albums%'" | tr '\n' ' ')"

# 4.
d="$out/open"
run --data-dir "$d" --input-script "$here/expire.txt" --frames 900 --screenshot "$out/menu_album2.png" >"$d.expire.log" 2>&1
echo "4. expire.txt on run 1's folder (exit 0):"
grep "AlbumsDevActions->Expire" "$d.expire.log" | sed 's/^/     /'
album "$d"
echo "screenshots: $(cd "$out" && ls *.png | tr '\n' ' ')"
