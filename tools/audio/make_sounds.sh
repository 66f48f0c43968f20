#!/bin/sh
# Synthesizes the game's sounds and music loops with SoX into assets/audio/.
# Needs: sox with Ogg Vorbis support (Debian: sox libsox-fmt-base). Re-running rewrites every file
# byte for byte: sox runs in its repeatable mode (-R), which seeds its dither and noise and fixes the
# Ogg stream serial that would otherwise differ from run to run.
set -eu
sox() { command sox -R "$@"; }
out="$(cd "$(dirname "$0")/../.." && pwd)/assets/audio"
mkdir -p "$out/sfx" "$out/music"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# sfx NAME ARGS...: a mono 22.05 kHz clip from one sox effects chain, normalised to -3 dB.
sfx() {
    name="$1"
    shift
    sox -n -r 22050 -c 1 "$tmp/$name.wav" "$@"
    sox "$tmp/$name.wav" -C 3 "$out/sfx/$name.ogg" gain -n -3
}

# seq NAME "NOTE SECONDS" ...: plucked notes one after another.
seq() {
    name="$1"
    shift
    i=0
    parts=""
    for step in "$@"; do
        set -- $step
        sox -n -r 22050 -c 1 "$tmp/$name.$i.wav" synth "$2" pluck "$1" fade 0 "$2" 0.05
        parts="$parts $tmp/$name.$i.wav"
        i=$((i + 1))
    done
    sox $parts "$tmp/$name.wav"
    sox "$tmp/$name.wav" -C 3 "$out/sfx/$name.ogg" gain -n -3
}

# Interface
sfx click_1 synth 0.04 sine 1800 fade 0 0.04 0.03
sfx click_2 synth 0.04 sine 1500 fade 0 0.04 0.03
seq purchase "E5 0.08" "B5 0.2"
sfx coins_spawner synth 0.25 square 900-1400 fade 0 0.25 0.2 tremolo 30 80
sfx Soft_collecting synth 0.12 sine 2000 sine 3000 fade 0 0.12 0.1
sfx Hard_collecting synth 0.15 sine 2600 sine 3900 fade 0 0.15 0.12
sfx Skipit_collecting synth 0.12 triangle 1200 fade 0 0.12 0.1
sfx Supply_collecting synth 0.12 square 700 fade 0 0.12 0.1 lowpass 2000
sfx skipits_use synth 0.3 sine 600-1800 fade 0 0.3 0.1
seq upgrade "C5 0.08" "E5 0.08" "G5 0.08" "C6 0.25"
sfx lootbox synth 0.5 pinknoise fade 0.01 0.5 0.4 lowpass 1500 synth 0.5 sine amod 200-800
sfx wheel_tick synth 0.02 square 2500 fade 0 0.02 0.015
sfx drone synth 12 square 95 square 97 tremolo 18 50 lowpass 900 fade 0.3 12 0.5
seq collect_stars "G5 0.06" "D6 0.06" "G6 0.2"
seq ask_for_help "A4 0.12" "E5 0.2"
seq ask_for_help_negative "E4 0.12" "A3 0.25"
seq ask_for_help_received "C5 0.08" "G5 0.08" "E6 0.2"
seq album_new_card "D5 0.08" "A5 0.08" "D6 0.25"
sfx album_pack_open synth 0.35 brownnoise fade 0.02 0.35 0.25 highpass 600
sfx album_cards_place synth 0.08 pinknoise fade 0 0.08 0.07 lowpass 900
sfx album_cards_flip synth 0.1 whitenoise fade 0 0.1 0.08 bandpass 3000 1000h
seq album_cards_to_sets "F5 0.07" "A5 0.07" "C6 0.2"
sfx album_turn_to_stars synth 0.4 sine 800-2400 fade 0 0.4 0.2
sfx album_stars_to_vault synth 0.4 sine 2400-600 fade 0 0.4 0.2

# Battle
sfx capture_1 synth 0.18 square 300-600 fade 0 0.18 0.1 lowpass 2500
sfx capture_2 synth 0.18 square 350-700 fade 0 0.18 0.1 lowpass 2500
seq go "C5 0.15" "C5 0.15" "G5 0.4"
seq victory "C5 0.12" "E5 0.12" "G5 0.12" "C6 0.6"
seq defeat "G4 0.2" "E4 0.2" "C4 0.6"

# Leader abilities: the request chimes (the player's, another owner's) and one sound per ability.
seq ability_activation "E5 0.07" "A5 0.07" "E6 0.22"
seq EnemyActivation "A4 0.09" "D#5 0.09" "A4 0.22"
sfx ability_invincibility synth 0.6 sine 400-1200 sine 600-1800 fade 0.02 0.6 0.3 chorus 0.6 0.9 55 0.4 0.25 2 -t
sfx ability_shield synth 0.4 triangle 300 fade 0.01 0.4 0.3 tremolo 12 60
sfx ability_speedup synth 0.35 square 500-2000 fade 0 0.35 0.15 lowpass 3000
sfx ability_berserk synth 0.45 sawtooth 120-60 fade 0 0.45 0.25 overdrive 12 gain -8 lowpass 1800
seq ability_production "C5 0.06" "D5 0.06" "E5 0.06" "G5 0.06" "C6 0.2"
sfx ability_freeze synth 0.6 whitenoise fade 0.05 0.6 0.4 bandpass 6000 2000h synth 0.6 sine amod 3000-1500
sfx ability_poison synth 0.5 brownnoise fade 0.02 0.5 0.3 lowpass 700 tremolo 9 70

# Battle mechanics: the turret's ray landing, a short zap falling in pitch over a noise crack.
sfx turret_shot synth 0.16 sawtooth 1800-400 synth 0.16 whitenoise mix fade 0 0.16 0.12 lowpass 5000

# Music: two 8-second loops at 120 bpm, a plucked bass and chord tones, looped end to start.
loop() {
    name="$1"
    shift
    i=0
    parts=""
    for chord in "$@"; do
        set -- $chord
        sox -n -r 22050 -c 1 "$tmp/$name.$i.wav" synth 1 pluck "$1" pluck "$2" pluck "$3" fade 0 1 0.1 gain -6
        parts="$parts $tmp/$name.$i.wav $tmp/$name.$i.wav"
        i=$((i + 1))
    done
    sox $parts "$tmp/$name.wav" reverb 20
    sox "$tmp/$name.wav" -C 2 "$out/music/$name.ogg" trim 0 8 gain -n -6
}
loop main_1 "C3 E4 G4" "A2 C4 E4" "F2 A3 C4" "G2 B3 D4"
loop main_2 "D3 F4 A4" "B2 D4 F4" "G2 B3 D4" "A2 C4 E4"
