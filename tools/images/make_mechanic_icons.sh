#!/usr/bin/env bash
# Draws the battle mechanics' and stage difficulties' preview icons (64x64 PNGs) into
# assets/images/mechanics/ with ImageMagick. Run from anywhere; overwrites the icons.
set -euo pipefail
out="$(cd "$(dirname "$0")/../.." && pwd)/assets/images/mechanics"
mkdir -p "$out"
disc() {  # name, fill colour, extra draw primitives...
  local name="$1" fill="$2"
  shift 2
  convert -size 64x64 xc:none -fill "$fill" -stroke '#10182C' -strokewidth 3 -draw 'circle 32,32 32,3' \
    -fill none -stroke white -strokewidth 5 "$@" -strip "PNG32:$out/$name.png"
}
disc mechanic_turret '#C0392B' -draw 'circle 32,36 32,24' -draw 'line 32,36 50,16'
disc mechanic_shield '#2E86C1' -draw 'polygon 32,14 48,20 46,38 32,50 18,38 16,20'
disc mechanic_propaganda '#8E44AD' -draw 'polygon 18,26 30,26 44,16 44,48 30,38 18,38'
disc mechanic_bonus '#27AE60' -draw 'line 32,18 32,46' -draw 'line 18,32 46,32'
disc mechanic_slow '#5DADE2' -draw 'polyline 20,18 32,28 44,18' -draw 'polyline 20,34 32,44 44,34'
disc mechanic_fast '#F5B041' -draw 'polyline 20,30 32,20 44,30' -draw 'polyline 20,46 32,36 44,46'
disc difficulty_normal '#7F8C8D' -fill white -stroke none -draw 'circle 32,32 32,24'
disc difficulty_hard '#E67E22' -fill white -stroke none -draw 'circle 24,32 24,26' -draw 'circle 40,32 40,26'
disc difficulty_extra_hard '#922B21' -fill white -stroke none -draw 'circle 20,32 20,26' \
  -draw 'circle 32,32 32,26' -draw 'circle 44,32 44,26'
