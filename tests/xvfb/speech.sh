#!/usr/bin/env bash
# The drill's voice, heard: the program on a real X display, with a
# PulseAudio server of the test's own (in the session's XDG_RUNTIME_DIR)
# whose default sink is a null sink, and speech-dispatcher with espeak-ng,
# which the drill starts itself as it connects. The null sink's monitor is
# recorded (parec) all the time; the menu items are read through the
# accessibility bus, as a screen reader reads them. The items come from
# the worksheet's seed 7 (TALVEN_SEED), whose answers talven-phrases prints.
#
# listen:    Options › Speak answers is enabled and checked once the voice
#            is there; a wrong answer is silent; a right answer is followed
#            by speech as long as its phrase takes to say; so is Solution,
#            while its message is open; with Speak answers off a right
#            answer is silent, and Say again (Ctrl+R) says its phrase, and
#            pressed again while it is being said, says it in its place;
#            nothing on standard error.
# no-server: speech-dispatcher may not start (DisableAutoSpawn in a private
#            speechd.conf): Speak answers and Say again are disabled and
#            unchecked, the status line says what to install, standard error
#            has one line at most, and a series runs as before, silent, with
#            no message box.
# screen-reader: the Orca screen reader speaks beside the drill, through
#            the same speech-dispatcher (started by the test, logging what
#            it is sent), with the desktop's screen reader switch on: after a right answer, with Say again pressed while
#            the phrase is still being said, the drill's phrase is queued
#            before Orca's announcement of the result, and nothing that
#            either of them says is stopped before its end.
#
# usage: speech.sh <talven> <talven-phrases> listen|no-server|screen-reader
# Exit code 77 (skipped) when Xvfb, PulseAudio or speech-dispatcher is not
# installed.
set -u
export LC_ALL=C.UTF-8

talven=$1
phrases=$2
mode=$3
check=$(dirname "$0")/speech_check.py
python=/usr/bin/python3

for tool in pulseaudio speech-dispatcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
. "$(dirname "$0")/display.sh"
require_tools xdotool pactl parec dbus-daemon dbus-send
start_display

start_accessibility_bus

# The sound server: a null sink, the default, and nothing else.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=file:"$work/pulse.log" \
    -L module-native-protocol-unix -L "module-null-sink sink_name=talven" </dev/null >/dev/null 2>&1 &
helper_pids="$helper_pids $!"
pulse_up() { pactl info >/dev/null 2>&1; }
wait_for 20 pulse_up || fail "PulseAudio did not start"
pactl set-default-sink talven || fail "the null sink is not the default"
recording=$work/sound.raw
parec -d talven.monitor --format=s16le --rate=16000 --channels=1 --latency-msec=20 --raw \
    >"$recording" 2>"$work/parec.log" &
helper_pids="$helper_pids $!"

if [ "$mode" = no-server ]; then
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
    echo DisableAutoSpawn >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
fi
speechd_log=$work/speechd/speech-dispatcher.log
if [ "$mode" = screen-reader ]; then
    command -v orca >/dev/null 2>&1 || fail "orca is not installed (tools/setup.sh installs it)"
    # speech-dispatcher where the drill and Orca look for it, telling in its
    # log each message it queues and each one its voice stops.
    mkdir -p "$work/speechd" "$XDG_RUNTIME_DIR/speech-dispatcher"
    speech-dispatcher -s -l 5 -L "$work/speechd" -t 0 -c unix_socket \
        -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" </dev/null >"$work/speechd.log" 2>&1 &
    helper_pids="$helper_pids $!"
    speechd_up() { [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]; }
    wait_for 20 speechd_up || fail "speech-dispatcher did not start"
    # The desktop's switch for the screen reader on, as a desktop turns it
    # on where the learner starts Orca from its settings.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
        variant:boolean:true >"$work/a11y-status.log" 2>&1 \
        || fail "the accessibility bus did not take ScreenReaderEnabled: $(cat "$work/a11y-status.log")"
    orca_log=$work/orca-debug.txt
    mkdir -p "$work/orca-prefs"
    "$python" "$(dirname "$0")/orca_logged.py" -u "$work/orca-prefs" --debug-file "$orca_log" \
        </dev/null >"$work/orca.log" 2>&1 &
    helper_pids="$helper_pids $!"
    orca_ready() { grep -a -q 'ORCA: Startup complete' "$orca_log" 2>/dev/null; }
    wait_for 60 orca_ready || fail "Orca did not start: $(tail -n 20 "$orca_log" 2>/dev/null)"
    sleep 3
fi

TALVEN_SEED=7 "$talven" </dev/null >"$work/talven.log" 2>"$work/talven-stderr.log" &
app_pid=$!
window=
wait_for 30 main_window_mapped || fail "no visible window titled TALVEN"
"$phrases" --seed 7 | sed -n '2,6p' | cut -f6 >"$work/answers.txt"
mapfile -t answers <"$work/answers.txt"
[ "${#answers[@]}" -eq 5 ] || fail "talven-phrases --seed 7 gave no answers"

item_is() { [ "$("$python" "$check" item "$1" 2>/dev/null)" = "$2" ]; }
press() {
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers "$@"
    sleep 0.4
}
type_answer() {
    local keys
    press ctrl+a BackSpace
    keys=$(keysyms "$1") || fail "$keys"
    # shellcheck disable=SC2086 # one key a word
    xdotool key --delay 30 $keys
    sleep 0.3
}
# Other windows of the program than the main window: a message box.
other_windows() {
    xdotool search --onlyvisible --pid "$app_pid" --name '.' 2>/dev/null | grep -v -x "$window"
}
mark=0
listen_from_now() { mark=$(stat -c %s "$recording"); }
# `heard SECONDS` waits, then sets first_ms and length_ms to what sounded
# since the mark, or empties them after silence.
heard() {
    sleep "$1"
    read -r first_ms length_ms <<<"$("$python" "$check" sound "$recording" "$mark")"
    [ "$first_ms" = silence ] && first_ms= length_ms=
}
# Speech as long as the phrase takes to say: from 30 to 250 ms a letter.
expect_phrase() {
    local letters=${#1}
    heard 4
    [ -n "$first_ms" ] || fail "$2: silence where '$1' was to be said"
    [ "$length_ms" -ge $((letters * 30)) ] && [ "$length_ms" -le $((letters * 250)) ] \
        || fail "$2: $length_ms ms of sound for '$1' ($letters letters)"
    echo "ok: $2: '$1' said, $length_ms ms of sound from $first_ms ms on"
}
expect_silence() {
    heard 3
    [ -z "$first_ms" ] || fail "$1: $length_ms ms of sound from $first_ms ms on where silence was due"
    echo "ok: $1: silence"
}

case $mode in
listen)
    wait_for 30 item_is "Speak answers" "enabled checked" \
        || fail "Speak answers is not enabled and checked: $("$python" "$check" item "Speak answers")"
    echo "ok: Options › Speak answers enabled and checked"
    item_is "Say again" "enabled unchecked" || fail "Say again is not enabled"

    press alt+s
    type_answer "x${answers[0]}"
    listen_from_now
    press Return
    wait_for 10 other_windows >/dev/null || fail "no message after a wrong answer"
    expect_silence "a wrong answer"
    press Return

    type_answer "${answers[0]}"
    listen_from_now
    press Return
    expect_phrase "${answers[0]}" "a right answer"

    listen_from_now
    press alt+l
    wait_for 10 other_windows >/dev/null || fail "Solution showed no message"
    expect_phrase "${answers[1]}" "Solution, its message open"
    press Return
    type_answer "${answers[1]}"
    press Return

    press alt+o s
    item_is "Speak answers" "enabled unchecked" || fail "Speak answers did not go off"
    type_answer "${answers[2]}"
    listen_from_now
    press Return
    expect_silence "a right answer with Speak answers off"
    listen_from_now
    press ctrl+r
    expect_phrase "${answers[2]}" "Say again with Speak answers off"
    # Say again while the phrase is being said: the new one takes its place
    # (no screen reader listens), so the sound lasts the rest of a phrase
    # longer, not another whole phrase.
    once_ms=$length_ms
    listen_from_now
    press ctrl+r
    press ctrl+r
    heard 4
    [ -n "$first_ms" ] && [ "$length_ms" -lt $((once_ms + 800)) ] \
        || fail "Say again twice: ${length_ms:-no} ms of sound, the phrase alone takes $once_ms ms"
    echo "ok: Say again twice in a row: $length_ms ms of sound, the phrase alone $once_ms ms"

    [ ! -s "$work/talven-stderr.log" ] || fail "the drill wrote to standard error: $(cat "$work/talven-stderr.log")"
    echo "ok: nothing on standard error"
    ;;
no-server)
    hint_shown() {
        "$python" "$check" described "Status line" 2>/dev/null | grep -q speech-dispatcher-espeak-ng
    }
    wait_for 30 hint_shown || fail "the status line shows no hint: $("$python" "$check" described "Status line")"
    echo "ok: the status line says: $("$python" "$check" described "Status line")"
    item_is "Speak answers" "disabled unchecked" \
        || fail "Speak answers is not disabled and unchecked: $("$python" "$check" item "Speak answers")"
    item_is "Say again" "disabled unchecked" || fail "Say again is not disabled"
    echo "ok: Speak answers and Say again disabled and unchecked"

    listen_from_now
    press alt+s
    for answer in "${answers[@]:0:3}"; do
        type_answer "$answer"
        press Return
        [ -z "$(other_windows)" ] || fail "a message box after the right answer '$answer'"
    done
    log_shows() {
        [ "$("$python" "$check" text "Solutions log")" = "${answers[0]}; ${answers[1]}; ${answers[2]}; " ]
    }
    wait_for 10 log_shows || fail "the log reads '$("$python" "$check" text "Solutions log")'"
    echo "ok: three items answered, no message box: $("$python" "$check" text "Solutions log")"
    expect_silence "the series without speech-dispatcher"
    [ "$(wc -l <"$work/talven-stderr.log")" -le 1 ] || fail "more than one line on standard error: $(cat "$work/talven-stderr.log")"
    echo "ok: standard error: $(cat "$work/talven-stderr.log")"
    ;;
screen-reader)
    wait_for 30 item_is "Speak answers" "enabled checked" \
        || fail "Speak answers is not enabled and checked: $("$python" "$check" item "Speak answers")"
    press alt+s
    sleep 4
    type_answer "${answers[0]}"
    from_line=$(($(wc -l <"$speechd_log") + 1))
    press Return
    # Again while the phrase is being said (after Orca's echo of the key),
    # with Orca's announcement waiting.
    sleep 0.6
    press ctrl+r
    sleep 10
    since_return() { tail -n +"$from_line" "$speechd_log"; }
    queued=$(since_return | grep -a -o 'Queueing message |[^|]*|' | sed 's/^Queueing message //')
    echo "queued since Return:"
    sed 's/^/    /' <<<"$queued"
    phrase_at=$(grep -n -F -m1 "|${answers[0]}|" <<<"$queued" | cut -d: -f1)
    # Orca marks each word of what it sends.
    right_at=$(grep -n -m1 'Right\. ' <<<"$queued" | cut -d: -f1)
    again_at=$(grep -n -F "|${answers[0]}|" <<<"$queued" | sed -n 2p | cut -d: -f1)
    [ -n "$phrase_at" ] || fail "the drill's phrase '${answers[0]}' was not queued"
    [ -n "$right_at" ] || fail "Orca's announcement of the result was not queued"
    [ -n "$again_at" ] || fail "Say again queued no phrase"
    [ "$phrase_at" -lt "$right_at" ] || fail "Orca's announcement was queued before the drill's phrase"
    echo "ok: the drill's phrase first, then Orca's announcement"
    stopped=$(since_return | grep -a -c 'Event from output module while speaking: |703')
    # Orca stops its own speech (CANCEL self) where it goes on to something
    # new; a cancel of every client's speech would cut off the other's.
    cancels=$(since_return | grep -a -i -c 'DATA:|CANCEL all')
    [ "$stopped" -eq 0 ] && [ "$cancels" -eq 0 ] \
        || fail "$stopped utterances stopped before their end, $cancels cancels of all speech: $(since_return | grep -a -i -e '|703' -e 'DATA:|CANCEL all')"
    echo "ok: neither the drill's speech nor Orca's was cut off"
    ;;
*)
    fail "no mode $mode"
    ;;
esac

app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
if [ "$mode" = screen-reader ]; then
    # Orca sees every key first; the menus are not what is tested here.
    kill "$app_pid"
else
    press alt+f e
    wait_for 10 app_ended || fail "File › Exit did not end the program"
fi
wait "$app_pid"
status=$?
app_pid=
if [ "$mode" != screen-reader ]; then
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
fi
echo "PASS"
