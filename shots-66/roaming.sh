#!/usr/bin/env bash
# The roaming bonus drone, headless on the shipped defaults (the remote switch ships on): a first
# run makes the data folder, the player is set to the drone's first level (5) with sqlite3, then
# roaming.txt taps consent, the drone (MenuCanvas/MainMenu/roaming_bonus/drone/body), the popup's
# free collect and the rewards popup's close. Prints the drone's saved keys, Soft before and after,
# the drone's "meta_progression" actions and the grant's currency event. 1200 frames (about 20 s)
# end the run before the next cooldown (60 s at the least) could bring a second show.
# Then two headless screenshots from the same start: drone.png (the drone over the menu) and
# popup.png (its popup after the tap).
# Usage: shots-66/roaming.sh [BREVOK] (default build/test/brevok); writes into shots-66/out/roaming/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out/roaming"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 "$@"; }
key() { sqlite3 "$out/data/settings.db" "select value from settings where key = '$1'"; }

run --data-dir "$out/data" --frames 120 >"$out/first.log" 2>&1
sqlite3 "$out/data/settings.db" "delete from settings where key = 'absolute-level-num';
  insert into settings(key, type, value) values ('absolute-level-num', 0, 5);"
mkdir -p "$out/seed" && cp "$out/data/settings.db" "$out/seed/"
soft_before=$(key Currency_Soft)
run --data-dir "$out/data" --input-script "$here/roaming.txt" --frames 1200 >"$out/roaming.log" 2>&1
echo "roaming run: exit 0 (every step of roaming.txt played)"
grep -E "RoamingBonus" "$out/roaming.log" | sed 's/^/   /' || true
echo "   Currency_Soft: $soft_before -> $(key Currency_Soft)"
for k in daily_shown_count ids_to_show refill_count last_start_show_time last_shown_time last_shown_date; do
    echo "   roaming_bonus.$k: $(key "roaming_bonus.$k")"
done
echo "   analytics (meta_progression, id rmo):"
python3 - "$out/data/analytics_cloud.jsonl" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    p = e.get("params", {})
    if e.get("name") == "meta_progression" and p.get("id") == "rmo":
        print(f'     {p["action"]}: progress {p["progress"]} time {p["time"]}')
    if str(p.get("item_id", "")).startswith("rmo/"):
        print(f'     {e["name"]}: {p.get("value")} for {p["item_id"]} at {p.get("screen_id")}')
PY

# Screenshots from copies of the data folder before the collect: the drone over the menu, its popup.
shot() {
    rm -rf "$out/$1" && mkdir -p "$out/$1" && cp "$out/seed/settings.db" "$out/$1/"
    run --data-dir "$out/$1" --input-script "$here/$2" --frames "$3" --screenshot "$out/$1.png" >"$out/$1.log" 2>&1
    echo "   $out/$1.png"
}
echo "screenshots:"
shot drone roaming_consent.txt 420
shot popup roaming_popup.txt 520
