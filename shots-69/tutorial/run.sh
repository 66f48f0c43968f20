#!/usr/bin/env bash
# The albums' tutorial, headless (--seed 7, --dt 0.0166, --dev-panel), on the shipped albums (unlock
# level 7). Each run starts from a data folder made by a short first run, set to level 7 with sqlite3
# and with every other tutorial marked finished (shots-70/skip_tutorials.py --keep albums_open_pack).
#  1. play: lead.txt (consent, the skip tokens' gift, the new album's popup), then the tutorial's three
#     steps: the albums tab (tab.txt), the rules' close (rules.txt), the open-packs button (open.txt).
#     Printed: the tutorial's start and end from the development log, its step analytics, the saved
#     finished flag "tutorial_albums_open_pack_finished", "albums.shown_info" and the pack queue at
#     the end (the start pack "albums_start" has left it; the screenshot runs print it still waiting).
#  2. screenshots in out/, one per step, each from a run cut just before that step's tap:
#     step1_albums_tab.png (the menu under the fade, the albums tab in its hole with the finger),
#     step2_rules_close.png (the album rules over the album screen, "Got it" highlighted),
#     step3_open_packs.png (the album screen, the open-packs button highlighted),
#     done.png (the album screen after the opening, no overlay).
# Usage: shots-69/tutorial/run.sh [BREVOK] (default build/test/brevok); writes into shots-69/tutorial/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 "$@"; }
key() { sqlite3 "$1/settings.db" "select value from settings where key = '$2'"; }
prepare() {  # folder
    mkdir -p "$1"
    run --data-dir "$1" --frames 60 >"$1.first.log" 2>&1
    sqlite3 "$1/settings.db" "delete from settings where key = 'absolute-level-num';
      insert into settings(key, type, value) values ('absolute-level-num', 0, 7);"
    python3 "$here/../../shots-70/skip_tutorials.py" "$1" --keep albums_open_pack
}
tutorial_events() {
    python3 - "$1/analytics_cloud.jsonl" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e.get("name") == "tutorials":
        p = e["params"]
        print("   ", {k: p[k] for k in ("id", "step", "action") if k in p})
PY
}

echo "== play: a fresh album player at level 7"
d="$out/play"
prepare "$d"
cat "$here/lead.txt" "$here/tab.txt" "$here/rules.txt" "$here/open.txt" >"$out/play.script"
run --data-dir "$d" --input-script "$out/play.script" --frames 1100 --screenshot "$out/done.png" >"$d.log" 2>&1 \
    || echo "   (exit $?)"
grep -E "TutorialsDevLog->Tutorial|UIAlbumView->OnOpenPacksClicked|input script" "$d.log" | sed 's/^/   /' || true
tutorial_events "$d"
echo "   tutorial_albums_open_pack_finished: '$(key "$d" tutorial_albums_open_pack_finished)'"
echo "   albums.shown_info: '$(key "$d" albums.shown_info)'"
echo "   albums.stickers_packs: '$(key "$d" albums.stickers_packs)'"

shot() {  # name, frames, script parts...
    local name="$1" frames="$2"
    shift 2
    local d="$out/$name"
    prepare "$d"
    (cd "$here" && cat "$@") >"$out/$name.script"
    run --data-dir "$d" --input-script "$out/$name.script" --frames "$frames" --screenshot "$out/$name.png" \
        >"$d.log" 2>&1 || echo "   $name: (exit $?)"
    echo "   $name.png: queue '$(key "$d" albums.stickers_packs)', tutorial running: $(grep -c 'TutorialsDevLog->TutorialStarted' "$d.log") started, $(grep -c 'TutorialsDevLog->TutorialFinished' "$d.log") finished"
}
echo "== screenshots"
shot step1_albums_tab 690 lead.txt
shot step2_rules_close 810 lead.txt tab.txt
shot step3_open_packs 930 lead.txt tab.txt rules.txt
