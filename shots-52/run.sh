#!/usr/bin/env bash
# The interstitial after a level: a REWARDED pre-ad popup from level 2 (the ads sheet's pages
# "configs" and "loading_screen" from the remote config), the test ad, the rewards popup and the
# menu; the same road with no-ads bought; and the banner window once its level is reached.
# Usage: shots-52/run.sh [BREVOK] (default build/test/brevok); writes into shots-52/out/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
brevok="${1:-$here/../build/test/brevok}"
out="$here/out"
rm -rf "$out" && mkdir -p "$out"
run() { ASAN_OPTIONS=detect_leaks=0 "$brevok" --headless --dev-panel --seed 7 --dt 0.0166 "$@"; }
page() { printf "$1" | gzip -c | base64 -w0; }
configs_header='id,banner.is_enabled,banner.show_from_level,interstitial.is_enabled,interstitial.show_from_level,interstitial.cooldown,interstitial.requests_count\n'
loading=$(page 'id,mode,cooldown,soft_rate_factor\nmain,REWARDED,1.0,0.5\n')
printf '{"balance": {"balance_ads_configs": "%s", "balance_ads_loading_screen": "%s"}}\n' \
    "$(page "${configs_header}main,true,5,true,2,0,1\n")" "$loading" >"$out/remote.json"
printf '{"balance": {"balance_ads_configs": "%s", "balance_ads_loading_screen": "%s"}}\n' \
    "$(page "${configs_header}main,true,2,true,2,0,1\n")" "$loading" >"$out/banner_remote.json"
printf '{"ui": {"ui_show_game_leave_button_from_level": 1}, "balance": {"balance_ads_configs": "%s"}}\n' \
    "$(page "${configs_header}main,true,5,true,1,0,1\n")" >"$out/leave_remote.json"
soft() { sqlite3 "$1/settings.db" "select value from settings where key = 'Currency_Soft'"; }

# 1. Consent, the dev win and continue: the rewarded pre-ad popup, the test ad, the rewards popup.
run --data-dir "$out/rewarded" --input-script "$here/win_continue.txt" --remote-config "$out/remote.json" \
    --frames 1200 >"$out/rewarded.log" 2>&1
echo "== rewarded"
grep -E "MuteAllPlaylist|ShowInterstitial|windows queue" "$out/rewarded.log" | cut -c1-160
echo "Soft: $(soft "$out/rewarded")"
grep '"screen_id":"rewarded_interstitial_loading"' "$out/rewarded/analytics_cloud.jsonl" | grep -o '"value":[0-9]*,"earned"[^,]*,'
grep -o '"name":"video_ads_watch","params":{"ad_type":"interstitial"[^}]*' "$out/rewarded/analytics_cloud.jsonl" | cut -c1-120
echo "events without no_ads (revenue events carry no common parameters): $(grep '"type":"event"' "$out/rewarded/analytics_cloud.jsonl" | grep -v '"no_ads"' | grep -o '"name":"[a-z_0-9]*"' | sort -u | tr '\n' ' ')"
echo "no_ads values: $(grep -o '"no_ads":"[A-Za-z]*"' "$out/rewarded/analytics_cloud.jsonl" | sort | uniq -c | tr '\n' ' ')"
for n in 585 745; do
    run --data-dir "$out/shot$n" --input-script "$here/win_continue.txt" --remote-config "$out/remote.json" \
        --frames $n --screenshot "$out/shot$n.png" >"$out/shot$n.log" 2>&1
done
cp "$out/shot585.png" "$out/rewarded_popup.png"; cp "$out/shot745.png" "$out/rewards_popup.png"

# 2. The same road with no-ads bought: no ad, nothing granted.
mkdir -p "$out/noads"
sqlite3 "$out/noads/settings.db" "create table settings (key text primary key not null, type integer not null, value) without rowid;
    insert into settings values ('adsBought', 0, 1);"
run --data-dir "$out/noads" --input-script "$here/win_continue.txt" --remote-config "$out/remote.json" \
    --frames 1200 >"$out/noads.log" 2>&1
echo "== no-ads"
echo "interstitial shows: $(grep -c 'ShowInterstitial: Start' "$out/noads.log" || true)"
echo "Soft: $(soft "$out/noads") granted under rewarded_interstitial_loading: $(grep -c 'rewarded_interstitial_loading' "$out/noads/analytics_cloud.jsonl" || true)"
echo "no_ads values: $(grep -o '"no_ads":"[A-Za-z]*"' "$out/noads/analytics_cloud.jsonl" | sort | uniq -c | tr '\n' ' ')"

# 3. Banners from level 2: none on the first menu entry (level 1), one after the win (level 2).
run --data-dir "$out/banner" --input-script "$here/win_continue.txt" --remote-config "$out/banner_remote.json" \
    --frames 1200 >"$out/banner.log" 2>&1
echo "== banner"
grep -E "windows queue" "$out/banner.log" | cut -c1-160
grep -E '"(show|hide|destroy)_banner"' "$out/banner/ads_mediation.jsonl" | cut -c1-160

# 4. The battle's leave button at level 1 (interstitials from level 1): the request "game/level_leave"
# behind the shipped 1 s loading popup.
run --data-dir "$out/leave" --input-script "$here/leave.txt" --remote-config "$out/leave_remote.json" \
    --frames 900 >"$out/leave.log" 2>&1
echo "== leave button"
grep -E "ShowInterstitial|windows queue" "$out/leave.log" | cut -c1-160
