#!/usr/bin/env bash
# Speech benchmark: how soon the drill's voice is heard after a right answer,
# against speech-dispatcher's own command-line client in the same session.
#
#   speech.sh [-n ITEMS] DRILL PHRASES
#
# DRILL is the talven program, PHRASES talven-phrases. The drill runs on a
# private Xvfb display under openbox, with a PulseAudio server of its own
# whose default sink is a null sink; the sink's monitor is recorded (parec,
# raw 16-bit mono at 16 kHz) the whole time, and a moment's time is its place
# in the recording. speech-dispatcher starts as the drill connects to it and
# stays warm. The drill takes the draws of seed 1 (TALVEN_SEED) and its
# series begins; one item is answered unmeasured, then ITEMS items (12 unless
# given), each typed and, after a quiet second, entered with Return: the
# time from Return to the first sound on the sink. Between two items
# `spd-say -l hu` says the same phrase: the time from its start to its first
# sound. The medians of both are printed, and the goal: the drill's median
# at most 150 ms and at most twice spd-say's.
#
# Exit status: 0 goal met, 1 goal missed, 2 the benchmark could not run.
set -uo pipefail
export LC_ALL=C.UTF-8

items=12
goal_ms=150
goal_ratio=2

options=(n:items:10)
programs=(drill phrases)
. "$(dirname "$0")/common.sh"
read_arguments "$@"
for tool in Xvfb openbox xdotool pulseaudio pactl parec spd-say speech-dispatcher; do
    command -v "$tool" >/dev/null || die "$tool is missing (tools/setup.sh installs it)"
done
check=$(dirname "$0")/../tests/xvfb/speech_check.py

. "$(dirname "$0")/../tools/private_display.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/talven-bench.XXXXXX") || die "cannot make a scratch folder"
xvfb_pid=""
wm_pid=""
drill_pid=""
pulse_pid=""
parec_pid=""

cleanup() {
    stop_process "$drill_pid"
    stop_process "$parec_pid"
    stop_process "$pulse_pid"
    stop_process "$wm_pid"
    stop_process "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 2' INT TERM HUP

# A session of its own: speech-dispatcher's socket and PulseAudio's live in
# its runtime folder, so that neither is the user's.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
start_private_display "$work" || die "no private display"

pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$work/pulse.log" \
    -L module-native-protocol-unix -L "module-null-sink sink_name=bench" </dev/null >/dev/null 2>&1 &
pulse_pid=$!
for ((tries = 100; tries > 0; tries--)); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl set-default-sink bench 2>/dev/null || die "PulseAudio did not start"
recording=$work/sound.raw
parec -d bench.monitor --format=s16le --rate=16000 --channels=1 --latency-msec=5 --raw \
    >"$recording" 2>"$work/parec.log" &
parec_pid=$!

"$phrases" --seed 1 | awk -F'\t' 'NR > 1 { print $6 }' | head -n $((items + 1)) >"$work/answers.txt" \
    || die "talven-phrases gave no answers"
mapfile -t answers <"$work/answers.txt"
[ "${#answers[@]}" -eq $((items + 1)) ] || die "talven-phrases gave ${#answers[@]} answers"

TALVEN_SEED=1 "$drill" >"$work/drill.log" 2>&1 &
drill_pid=$!
window=
for ((tries = 300; tries > 0; tries--)); do
    window=$(xdotool search --onlyvisible --pid "$drill_pid" --name '^TALVEN' 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || die "the drill's window did not come up"
# The voice is ready a moment after speech-dispatcher's socket is there.
socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
for ((tries = 300; tries > 0; tries--)); do [ -S "$socket" ] && break; sleep 0.1; done
[ -S "$socket" ] || die "speech-dispatcher did not start: $(cat "$work/drill.log")"
sleep 3

keys_of() {
    sed -e "s/á/'/g; s/é/;/g; s/í/\`/g; s/ó/=/g; s/ö/0/g; s/ő/[/g; s/ú/]/g; s/ü/-/g" \
        -e 's/ű/\\/g' <<<"$1"
}
# The milliseconds from the byte `mark` of the recording to its first sound.
first_sound_ms() {
    local first
    read -r first _ <<<"$(/usr/bin/python3 "$check" sound "$recording" "$1")"
    [ "$first" != silence ] && echo "$first"
}
mark_now() { stat -c %s "$recording"; }

xdotool windowactivate --sync "$window" >/dev/null 2>&1
sleep 0.5
xdotool key space
sleep 0.5

echo "Display $DISPLAY (Xvfb, openbox), a null sink of a private PulseAudio; $items items"
printf '%5s  %9s %9s  %s\n' item drill spd-say phrase
: >"$work/drill.txt"
: >"$work/spd.txt"
for ((item = 0; item <= items; item++)); do
    answer=${answers[item]}
    xdotool type --delay 1 -- "$(keys_of "$answer")"
    sleep 1
    mark=$(mark_now)
    xdotool key Return
    sleep 2.5
    drill_ms=$(first_sound_ms "$mark") || die "item $item: no sound after Return on '$answer'"
    sleep 0.5
    mark=$(mark_now)
    spd-say -l hu -- "$answer" || die "spd-say failed"
    sleep 2.5
    spd_ms=$(first_sound_ms "$mark") || die "item $item: no sound from spd-say"
    sleep 0.5
    # The first item warms both up.
    ((item == 0)) && continue
    echo "$drill_ms" >>"$work/drill.txt"
    echo "$spd_ms" >>"$work/spd.txt"
    printf '%5d  %6d ms %6d ms  %s\n' "$item" "$drill_ms" "$spd_ms" "$answer"
done

drill_median=$(median <"$work/drill.txt")
spd_median=$(median <"$work/spd.txt")
echo
echo "median time to the first sound: drill $drill_median ms after Return, spd-say -l hu $spd_median ms after its start"
if awk -v d="$drill_median" -v s="$spd_median" -v g="$goal_ms" -v r="$goal_ratio" \
    'BEGIN { exit !(d <= g && d <= r * s) }'; then
    echo "goal (the drill's median at most $goal_ms ms and at most $goal_ratio times spd-say's): met"
else
    echo "goal (the drill's median at most $goal_ms ms and at most $goal_ratio times spd-say's): missed"
    exit 1
fi
