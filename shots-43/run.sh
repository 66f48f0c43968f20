#!/usr/bin/env bash
# Plays the combat objectives' runs headless from the repository root's build/test/brevok: a data
# folder past the consent windows is copied per run and set to a campaign level, the script picks
# the objective with the main menu's development button and plays the battle.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${BREVOK:-$here/../build/test/brevok}"
out="${OUT:-/tmp/shots-43}"
mkdir -p "$out"
rm -rf "$out/base"
"$brevok" --headless --data-dir "$out/base" --input-script "$here/consent.script" --frames 600 --dt 0.0166 >"$out/consent.log" 2>&1
run() {  # name level frames [screenshot]
  rm -rf "$out/d-$1" && cp -r "$out/base" "$out/d-$1"
  sqlite3 "$out/d-$1/settings.db" "insert or replace into settings values('absolute-level-num',0,$2)"
  "$brevok" --headless --dev-panel --data-dir "$out/d-$1" --input-script "$here/$1.script" --frames "$3" \
    --dt 0.0166 ${4:+--screenshot "$out/$4"} >"$out/${4:-$1}.log" 2>&1
  echo "$1: exit $?"
}
run royale21 21 12000
run gold21 21 12000
run capital2 2 8000
run capital8 8 7000
run skirmish8 8 7000
run royale21 21 2100 zone.png
run crowns 21 1250 crowns.png
run gold21 21 2200 goldrush.png
