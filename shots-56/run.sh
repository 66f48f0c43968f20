#!/usr/bin/env bash
# Offer popups in the game (headless, --seed 7, the remote offers page of shots-55: the starter offer
# from main level 1 with one main win, 60 minutes, confirmation on close):
#  1. must_show: consent, the dev win and continue; the menu entry opens the starter offer's popup;
#     close, go back from "don't miss out", close, close for good; the main menu's offer button
#     reopens it; close and close for good. Prints the offer's keys, the machine's moves and the
#     "offer" show events.
#  2. buy: the popup closed for good, the offer button, the buy button and the billing stand-in's
#     confirm. Prints the grant, the registries, the offer's keys and the "offer" events.
#  3. kill: the same buy killed right after the purchase registry's commit, then the next start.
#  4. screenshots: the popup, the confirmation and the menu's offer button with its countdown.
# Usage: shots-56/run.sh [BREVOK] (default build/test/brevok); writes into shots-56/out/.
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
starter="starter_offer,true,brevok.starter_pack,default,10,menu_enter_windows_queue,true,60,NOT_PURCHASED,1440"
starter="$starter,1,MAIN_LEVEL,VALUE,1,2,MAIN_LEVEL,ACTION,MIN,3,PAYER_STATUS,STATUS,False"
starter="$starter,4,LEVEL_PROGRESSION,TYPE,MAIN,5,LEVEL_PROGRESSION,ACTION,WIN,6,LEVEL_PROGRESSION,COUNT,1"
noads="no_ads_offer,true,no_ads,default,20,menu_enter_windows_queue,false,30,ALWAYS,720"
noads="$noads,1,FORCED_ADS,STATUS,True,2,AD_SHOWN,TYPE,INTERSTITIAL,3,AD_SHOWN,COUNT,3,,,,,,,,,,,,"
printf '{"balance": {"balance_offers_offers_configs": "%s"}}\n' "$(page "$header\n$starter\n$noads\n")" >"$out/remote.json"
remote=(--remote-config "$out/remote.json")

offers() { sqlite3 "$1/settings.db" "select key, value from settings where key like 'offer.%' order by key"; }
grant() {
    sqlite3 "$1/settings.db" "select key, substr(value, 1, 200) from settings where key in
        ('adsBought', 'IAP.purchase_applied_brevok.starter_pack', 'Currency_Hard', 'iap_purchases_records',
         'IAP.pending_purchases', 'IAP.pending_rewards') order by key"
}
moves() { grep -E "OfferSystemStateMachine|OffersPopup|OfferButton|Offer.*(error|warning)" "$1" | cut -c1-170 || true; }
events() { grep -h '"name":"offer"' "$1"/analytics_cloud.jsonl | grep -o '"params":{[^}]*}' | cut -c1-330 || true; }

# 1. The Must show's taps.
run --data-dir "$out/must" --input-script "$here/must_show.txt" "${remote[@]}" --frames 3000 >"$out/must.log" 2>&1
echo "== must_show (exit $?: every tap found its element)"
moves "$out/must.log"
offers "$out/must"
events "$out/must"

# 2. Bought from the menu's offer button.
run --data-dir "$out/buy" --input-script "$here/buy.txt" "${remote[@]}" --frames 3000 --screenshot "$out/bought.png" \
    >"$out/buy.log" 2>&1
echo "== buy (exit $?)"
moves "$out/buy.log"
grant "$out/buy"
offers "$out/buy"
events "$out/buy"
grep -o '"state": "[a-z]*"' "$out/buy/billing_orders.json" || true
echo "payment events: $(grep -hc '"name":"payment_succeed"' "$out/buy"/analytics_cloud.jsonl || true)"

# 3. The same buy killed right after the purchase registry's commit, then the next start.
run --data-dir "$out/kill" --input-script "$here/buy.txt" "${remote[@]}" --frames 3000 \
    --kill-after-commit iap_purchases_records >"$out/kill.log" 2>&1 || echo "exit $? (killed after the commit of iap_purchases_records)"
echo "== killed after the commit of iap_purchases_records"
grant "$out/kill"
offers "$out/kill"
run --data-dir "$out/kill" "${remote[@]}" --frames 900 >"$out/kill_next.log" 2>&1
echo "== the next start"
moves "$out/kill_next.log"
grant "$out/kill"
offers "$out/kill"

# 4. Screenshots.
run --data-dir "$out/shot_popup" --input-script "$here/start.txt" "${remote[@]}" --frames 1500 \
    --screenshot "$out/popup.png" >"$out/shot_popup.log" 2>&1
run --data-dir "$out/shot_confirm" --input-script "$here/confirmation.txt" "${remote[@]}" --frames 1600 \
    --screenshot "$out/confirmation.png" >"$out/shot_confirm.log" 2>&1
run --data-dir "$out/shot_button" --input-script "$here/menu_button.txt" "${remote[@]}" --frames 1700 \
    --screenshot "$out/menu_button.png" >"$out/shot_button.log" 2>&1
echo "== screenshots"; ls "$out"/*.png
