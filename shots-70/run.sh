#!/usr/bin/env bash
# The tutorials' headless runs (--seed 7, --dt 0.0166, --dev-panel). Each run starts from a data folder made by
# a short first run and set with sqlite3; the development log ("TutorialsDevLog") prints each tutorial's start
# and end, and every half second while it runs the populations of the level's buildings, whether the back
# button is held and the back fade's alpha, and each back-key press.
#  1. ability: level 2, an ability leader through the "Skins" override (lead.txt), a campaign battle. When the
#     player's cooldown has run out the "ability_use" tutorial starts: populations unchanged for seconds, the
#     back key held, the fade at alpha 1 from ShowDelay + Duration (0.5 + 0.5 s); the tap on the highlighted
#     ability button ends it ("ability_requested"), the back key is free again, production goes on and
#     "tutorial_ability_use_finished" is written;
#  2. cancel: the same battle, the tutorial cancelled from the "Tutorials" page: the same release, nothing written;
#  3. onboarding: level 4 with an onboarding booster held: the tutorials window starts "onboarding_booster", the
#     store tab's tap opens the store at the boosters group;
#  4. screenshots in out/: ability_tutorial.png (the battle under the fade, the ability button in its hole),
#     onboarding_tab.png (the menu, the store tab highlighted), onboarding_store.png (the store at the boosters).
# Usage: shots-70/run.sh [BREVOK] (default build/test/brevok); writes into shots-70/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 "$@"; }
key() { sqlite3 "$1/settings.db" "select value from settings where key = '$2'"; }
prepare() {  # folder, level, extra sql
    mkdir -p "$1"
    run --data-dir "$1" --frames 60 >"$1.first.log" 2>&1
    sqlite3 "$1/settings.db" "delete from settings where key = 'absolute-level-num';
      insert into settings(key, type, value) values ('absolute-level-num', 0, $2); ${3:-}"
}
devlog() { grep -E "TutorialsDevLog|LeaderAbilityService->TryRequestAbility|input script" "$1" | sed 's/^\[info\] /   /' || true; }
tutorial_events() {
    python3 - "$1/analytics_cloud.jsonl" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e.get("name") in ("tutorials", "tutorial"):
        p = e["params"]
        print("   ", e["name"], {k: p[k] for k in ("id", "step", "time", "action", "step_name") if k in p})
PY
}

for name in ability cancel; do
    d="$out/$name"
    prepare "$d" 2
    cat "$here/lead.txt" "$here/$name.txt" >"$out/$name.script"
    echo "== $name"
    run --data-dir "$d" --input-script "$out/$name.script" --frames 2000 >"$d.log" 2>&1 || echo "   (exit $?)"
    devlog "$d.log"
    echo "   tutorial_ability_use_finished: '$(key "$d" tutorial_ability_use_finished)'"
    tutorial_events "$d"
done

# The overlay over the battle, 2 s after the tutorial began.
d="$out/ability_shot"
prepare "$d" 2
run --data-dir "$d" --input-script "$here/lead.txt" --frames 1400 --screenshot "$out/ability_tutorial.png" >"$d.log" 2>&1

booster="'{\"Entries\":[{\"Id\":\"onboarding_booster_1\",\"Amount\":1}]}'"
held="delete from settings where key = 'skins_boosters.inventory';
  insert into settings(key, type, value) values ('skins_boosters.inventory', 2, $booster);"
echo "== onboarding: the menu at level 4"
d="$out/onboarding_tab"
prepare "$d" 4 "$held"
run --data-dir "$d" --input-script "$here/consent.txt" --frames 500 --screenshot "$out/onboarding_tab.png" \
    >"$d.log" 2>&1 || echo "   (exit $?)"
devlog "$d.log" | grep -v "State: running" || true
echo "== onboarding: the store tab tapped"
d="$out/onboarding"
prepare "$d" 4 "$held"
run --data-dir "$d" --input-script "$here/onboarding.txt" --frames 700 --screenshot "$out/onboarding_store.png" \
    >"$d.log" 2>&1 || echo "   (exit $?)"
devlog "$d.log" | grep -v "State: running" || true
grep -E "OnboardingBoosterTutorialFlowHandler|StoreNavigation|BoosterStoreSlot" "$d.log" | sed 's/^/   /' || true
tutorial_events "$d"
