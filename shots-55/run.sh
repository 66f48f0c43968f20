#!/usr/bin/env bash
# Offers from launch (headless, --seed 7):
#  1. the remote "offers_configs" page lets the starter offer in from main level 1 with one main
#     win: consent, the dev win and continue; the store then holds the starter offer ready to show
#     with its win counted, the no-ads offer waiting in trackers;
#  2. a second run on the same data folder restores both and queues the starter offer again;
#  3. the clock: a saved cooldown whose last show lies in the future (a clock set back), with the
#     page's cooldown 0, reaches ready_to_show and the future time is saved again as the run's now.
# Usage: shots-55/run.sh [BREVOK] (default build/test/brevok); writes into shots-55/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { ASAN_OPTIONS=detect_leaks=0 "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 "$@"; }
page() { printf "$1" | gzip -c | base64 -w0; }
header='id,is_enabled,product_id,style_id,priority,placement,confirm_on_close,time.duration,time.repeat_type,time.cooldown'
for i in 0 1 2 3 4 5; do
    header="$header,elements[$i].condition.id,elements[$i].condition.type,elements[$i].condition.field,elements[$i].condition.value"
done
remote() { # starter cooldown
    local starter="starter_offer,true,brevok.starter_pack,default,10,menu_enter_windows_queue,true,60,NOT_PURCHASED,$1"
    starter="$starter,1,MAIN_LEVEL,VALUE,1,2,MAIN_LEVEL,ACTION,MIN,3,PAYER_STATUS,STATUS,False"
    starter="$starter,4,LEVEL_PROGRESSION,TYPE,MAIN,5,LEVEL_PROGRESSION,ACTION,WIN,6,LEVEL_PROGRESSION,COUNT,1"
    local noads="no_ads_offer,true,no_ads,default,20,menu_enter_windows_queue,false,30,ALWAYS,720"
    noads="$noads,1,FORCED_ADS,STATUS,True,2,AD_SHOWN,TYPE,INTERSTITIAL,3,AD_SHOWN,COUNT,3,,,,,,,,,,,,"
    printf '{"balance": {"balance_offers_offers_configs": "%s"}}\n' "$(page "$header\n$starter\n$noads\n")"
}
remote 1440 >"$out/remote.json"
remote 0 >"$out/clock_remote.json"
offers() { sqlite3 "$1/settings.db" "select key, value from settings where key like 'offer.%' order by key"; }
states() { grep -E "OfferSystemStateMachine|OfferPresentationQueue|Offer.*(error|warning)" "$1" | cut -c1-160; }

# 1. The first run: the win counts and the starter offer waits in the queue.
run --data-dir "$out/d" --input-script "$here/win_continue.txt" --remote-config "$out/remote.json" \
    --frames 1200 >"$out/first.log" 2>&1
echo "== first run"
states "$out/first.log"
offers "$out/d"

# 2. The second run on the same data: both restored, the starter offer queued again.
run --data-dir "$out/d" --remote-config "$out/remote.json" --frames 600 >"$out/second.log" 2>&1
echo "== second run"
states "$out/second.log"
offers "$out/d"

# 3. The clock set back: cooldown saved, shown once, last show in 2031.
mkdir -p "$out/clock"
sqlite3 "$out/clock/settings.db" "create table settings (key text primary key not null, type integer not null, value) without rowid;
    insert into settings values ('offer.starter_offer.state_machine', 2, 'cooldown');
    insert into settings values ('offer.offer_definition.starter_offer.shown_count', 0, 1);
    insert into settings values ('offer.offer_definition.starter_offer.last_show_completely_time', 2, '2031-06-01 12:00:00Z');"
before="$(date '+%Y-%m-%d %H:%M')"
run --data-dir "$out/clock" --input-script "$here/win_continue.txt" --remote-config "$out/clock_remote.json" \
    --frames 1200 >"$out/clock.log" 2>&1
after="$(date '+%Y-%m-%d %H:%M')"
echo "== clock set back (run between $before and $after local time)"
states "$out/clock.log"
offers "$out/clock"
