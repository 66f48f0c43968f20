#!/usr/bin/env bash
# The pack-opening presentation, headless (--dt 0.0166, --seed 7), on the shipped albums.
#  0. The albums' queue turn at level 7 makes album 1 and queues its start pack (shots-68/gen.txt).
#  1. open.txt on a copy of that folder: the albums tab, the rules, the open-packs button, the tap on
#     the closed pack and, once the cards are face up, the tap to continue. The same script cut at a
#     few frames gives the screenshots: the closed pack, the deal, the flips, the cards face up with
#     "tap to continue", the finale (badges into the stars store, cards into their sets) and the
#     screen afterwards. Reported: the saved queue and unlocked stickers before and after, the saved
#     album at the moment the pack opened against the one after the presentation (the presentation
#     saves nothing), and the input script's outcome.
# Usage: shots-69/pack_opening/run.sh [BREVOK] (default build/test/brevok); writes into out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 "$@"; }
key() { sqlite3 "$1/settings.db" "select value from settings where key = '$2'"; }
unlocked() { key "$1" albums.runtime | python3 -c 'import json,sys; a=json.load(sys.stdin)["CurrentAlbumRuntimeData"]; print(sum(s["IsUnlocked"] for st in a["StickersSets"] for s in st["Stickers"]))'; }

# 0.
gen="$out/gen"
run --data-dir "$gen" --frames 60 >"$gen.first.log" 2>&1
sqlite3 "$gen/settings.db" "delete from settings where key = 'absolute-level-num'; insert into settings(key, type, value) values ('absolute-level-num', 0, 7);"
run --data-dir "$gen" --input-script "$here/../../shots-68/gen.txt" --frames 700 >"$gen.log" 2>&1
echo "0. queue $(key "$gen" albums.stickers_packs), unlocked stickers $(unlocked "$gen")"

# 1.
d="$out/open"
cp -r "$gen" "$d"
run --data-dir "$d" --input-script "$here/open.txt" --frames 1000 --screenshot "$out/after.png" >"$d.log" 2>&1 \
    && echo "1. open.txt played (exit 0)" || echo "1. open.txt: exit $?: $(grep -o 'input script line.*' "$d.log" | head -1)"
echo "   queue $(key "$d" albums.stickers_packs), unlocked stickers $(unlocked "$d")"
# The folder cut right after the open-packs tap holds what the opening saved.
opened="$out/opened"
cp -r "$gen" "$opened"
head -n 5 "$here/open.txt" >"$out/open_only.txt"
run --data-dir "$opened" --input-script "$out/open_only.txt" --frames 330 >"$opened.log" 2>&1 || true
if [ "$(key "$opened" albums.runtime)" = "$(key "$d" albums.runtime)" ]; then
    echo "   the saved album after the presentation is the one saved when the pack opened"
else
    echo "   the saved album changed during the presentation"
fi
for frames in 330 370 430 520 560 600; do
    f="$out/frames_$frames"
    cp -r "$gen" "$f"
    script="$here/open.txt"
    [ "$frames" = 330 ] && script="$out/open_only.txt"
    run --data-dir "$f" --input-script "$script" --frames "$frames" --screenshot "$out/frame_$frames.png" >"$f.log" 2>&1 || true
done
echo "   screenshots: $(cd "$out" && ls frame_*.png after.png | tr '\n' ' ')"
