#!/usr/bin/env bash
# A whole series by keyboard and ear: the program on a real X display, the
# Orca screen reader beside it on the session's accessibility bus, and the
# keys typed as a learner types them. What Orca would speak is read from
# its debug log (no speech server is needed):
#
# - each control that Tab, Shift+Tab or an access key reaches first after
#   start-up is read on that first arrival (a program started afresh for
#   each way there);
# - Start: the first item is announced while the focus is in the answer
#   box, and where-am-I repeats it;
# - a wrong answer: the message box is read, with the word that is wrong
#   (in English and in Hungarian); back in the answer box the typed text
#   is read whole;
# - a right answer: "Right", the score and the next item, the focus staying
#   in the answer box;
# - the Hungarian texts: the answer box and the log are read in a voice
#   that Orca asks for in Hungarian ('hu'), the score box, named by its
#   English caption, in the dialogue's; the noun and the pronoun tell the
#   accessibility bus that they are Hungarian (Orca reads labels in the
#   dialogue's voice), the other texts tell no language;
# - Magyar from the Options menu: the answer box's name and the item are
#   Hungarian; the series goes on in Hungarian to its end;
# - the end of the series: the end message, then the final score, then
#   the offer of a practice series, which Enter declines;
# - About: a dialog whose title and labels are read; the notebook takes the
#   focus and Space opens the About message.
#
# Each item is answered with the solution that Orca reads from the Solution
# message. The utterances heard at each moment are written to
# <output folder>/screen-reader.txt.
#
# usage: screen_reader.sh <talven> <output folder>
# Exit code 77 (skipped) when Xvfb or Orca is not installed.
set -u

talven=$1
out=$2

if ! command -v orca >/dev/null 2>&1; then
    echo "SKIP: orca is not installed"
    exit 77
fi
. "$(dirname "$0")/display.sh"
require_tools xdotool dbus-daemon
start_display

start_accessibility_bus

orca_log=$work/orca-debug.txt
mkdir -p "$work/orca-prefs"
/usr/bin/python3 "$(dirname "$0")/orca_logged.py" --disable speech -u "$work/orca-prefs" --debug-file "$orca_log" </dev/null >"$work/orca.log" 2>&1 &
helper_pids="$helper_pids $!"

# Orca's utterances, one a line, without the log's decoration. An
# utterance of several lines (a message box's text) is joined into one.
spoken() {
    awk '
        /^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9]+ - / { if (taking) print said; taking = 0 }
        /SPEECH OUTPUT: \x27/ { taking = 1; said = $0; sub(/^.*SPEECH OUTPUT: \x27/, "", said); next }
        taking { line = $0; sub(/^ +/, "", line); said = said " " line }
        END { if (taking) print said }
    ' "$orca_log" 2>/dev/null | tr -s ' ' | sed -e "s/'[ ]*{.*\$//"
}
heard_count() { spoken | wc -l; }
mark=0
since_mark() { spoken | tail -n +$((mark + 1)); }
heard() { since_mark | grep -q -F -- "$1"; }
# `expect TEXT MOMENT`: Orca says TEXT (a fixed part of an utterance) after
# the mark; the utterances since the mark go to the report under MOMENT.
expect() {
    wait_for 20 heard "$1" || fail "after $2 Orca did not say '$1'; it said: $(since_mark)"
}
moment_name=
moment() {
    mark=$(heard_count)
    moment_name=$1
}
record() {
    {
        echo "== $moment_name"
        since_mark
    } >>"$out/screen-reader.txt"
}
press() {
    xdotool key --clearmodifiers "$@"
    sleep 0.3
}
# `chord MODIFIER KEY`: the modifier held down around the key, with time
# for the program (which hands every key to the screen reader first) to see
# each event in turn also on a busy machine.
chord() {
    xdotool keydown "$1"
    sleep 0.4
    xdotool key "$2"
    sleep 0.4
    xdotool keyup "$1"
    sleep 0.3
}

# `languages_read NAME`: the languages, one a line, of the voices Orca
# asked for when it read the text of the control named NAME, as its log
# tells them: after it has read the attributes of some of the control's
# text, the language they give ("none" where they give none).
languages_read() {
    awk -v control="| $1] (chars:" '
        /INFO: Getting text attributes for \[/ {
            reading = 0
            if (index($0, control) > 0 && match($0, /chars: [0-9]+-[0-9]+\)/)) {
                split(substr($0, RSTART + 7, RLENGTH - 8), range, "-")
                reading = range[2] > range[1]
            }
            next
        }
        reading && /voice requested with language=/ {
            sub(/.*language=\047/, "")
            sub(/\047.*/, "")
            print ($0 == "" ? "none" : $0)
            reading = 0
        }' "$orca_log"
}
# `expect_languages NAME LANGUAGE...`: Orca has read the text of the control
# named NAME, and each time asked for a voice of one of the languages given.
expect_languages() {
    local name=$1 read_in language
    shift
    read_in=$(languages_read "$name" | sort -u | tr '\n' ' ')
    [ -n "$read_in" ] || fail "Orca never read the text of '$name'"
    for language in $read_in; do
        case " $* " in
            *" $language "*) ;;
            *) fail "Orca read the text of '$name' in a voice of language(s) '$read_in', not only '$*'" ;;
        esac
    done
}

orca_ready() { grep -a -q 'ORCA: Startup complete' "$orca_log" 2>/dev/null; }
wait_for 60 orca_ready || fail "Orca did not start: $(tail -n 20 "$orca_log" 2>/dev/null)"
# Orca's start-up ends a little after its notice.
sleep 3
mkdir -p "$out" && : >"$out/screen-reader.txt" || fail "cannot write into $out"

# The program started afresh, once Orca has read its window.
start_talven() {
    "$talven" </dev/null >>"$work/talven.log" 2>&1 &
    app_pid=$!
    expect "Start push button" "the start-up"
}
stop_talven() {
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
    # Orca is done with the closed window before the next one opens.
    sleep 1
}
# Orca says TEXT (spaces squeezed, as Orca joins name and role with one or
# more) after the mark.
heard_squeezed() { since_mark | tr -s ' ' | grep -q -F -- "$1"; }

# `arrivals NAME [KEY TEXT]...`: in a program started afresh, each KEY (an
# xdotool key name, or alt+LETTER for an access key) is followed by TEXT,
# the name and role of the control the focus arrives at, or what the key
# opens. Qt reports a line box's caret when the focus selects its text,
# before the focus itself; Orca drops the focus of a box whose caret it
# has heard already, unless the box has reported its caret before.
arrivals() {
    local name=$1 run_mark
    shift
    moment "$name"
    run_mark=$mark
    start_talven
    while [ $# -ge 2 ]; do
        moment "$name"
        case $1 in
            alt+*) chord alt "${1#alt+}" ;;
            *) press "$1" ;;
        esac
        wait_for 20 heard_squeezed "$2" ||
            fail "$name: after $1 Orca did not say '$2'; it said: $(since_mark)"
        shift 2
    done
    mark=$run_mark
    record
    stop_talven
}

arrivals "Tab from Start after start-up" \
    Tab "Score: read only text" \
    Tab "Answer text" \
    Tab "Char push button" \
    Tab "Solution push button" \
    Tab "Solutions log read only text" \
    Tab "Adverbials: editable combo box" \
    Tab "Score in per cent read only text" \
    Tab "Question number: text" \
    Tab "Start push button"
arrivals "Shift+Tab from Start after start-up" \
    shift+Tab "Question number: text" \
    shift+Tab "Score in per cent read only text" \
    shift+Tab "Adverbials: editable combo box" \
    shift+Tab "Solutions log read only text" \
    shift+Tab "Solution push button" \
    shift+Tab "Char push button" \
    shift+Tab "Answer text" \
    shift+Tab "Score: read only text" \
    shift+Tab "Start push button"
arrivals "Start by its access key after start-up" \
    alt+s "Answer text"
arrivals "Solution by its access key after start-up" \
    alt+l "alert " \
    Return "Answer text"
arrivals "How to... from the Help menu after start-up" \
    alt+h "How to..." \
    h "alert " \
    Return "Answer text"

moment "start-up"
start_talven
record

# The solution Orca reads from the Solution message, as typed on an English
# keyboard through the answer box's substitution keys.
solution_keys() {
    since_mark | grep -A1 '^alert ' | tail -n1 | sed -e 's/.*: //' -e 's/\.$//' |
        sed -e "s/á/'/g; s/é/;/g; s/í/\`/g; s/ó/=/g; s/ö/0/g; s/ő/[/g; s/ú/]/g; s/ü/-/g" \
            -e 's/ű/\\/g'
}
solution_read() { since_mark | grep -A1 '^alert ' | tail -n +2 | grep -q ': '; }
# Reveals the solution with the Solution button's access key, closes the
# message and types the solution into the emptied answer box.
type_solution() {
    moment "solution"
    chord alt "$1"
    wait_for 20 solution_read || fail "Orca did not read the Solution message: $(since_mark)"
    local keys
    keys=$(solution_keys)
    [ -n "$keys" ] || fail "no solution in: $(since_mark)"
    press Return
    expect "text" "closing the Solution message"
    chord ctrl a
    press BackSpace
    xdotool type --delay 30 -- "$keys"
    sleep 0.3
    typed_solution=$keys
}
# Answers with the typed solution's second word begun by an extra x, so
# that the message tells which word is wrong (SAID), then types the
# solution again.
wrong_second_word() {
    moment "$2"
    chord ctrl a
    press BackSpace
    xdotool type --delay 30 -- "${typed_solution/ / x}"
    press Return
    expect "$1" "$2"
    press Return
    expect "text" "closing the wrong-answer message"
    record
    chord ctrl a
    press BackSpace
    xdotool type --delay 30 -- "$typed_solution"
    sleep 0.3
}

moment "Start: a new item"
press Return
expect "notification Question 1 of 25: " "Start"
record

moment "where-am-I in the answer box"
press KP_Enter
expect "Question 1 of 25: " "where-am-I"
record

moment "a wrong answer"
xdotool type --delay 30 xyz
press Return
expect "alert " "a wrong answer"
press Return
expect "xyz." "closing the wrong-answer message"
record
expect_languages Answer hu

type_solution l
wrong_second_word "The mistake is in the second word." "a wrong second word"
moment "a right answer"
press Return
expect "notification Right. 0 of 1, 0%. Question 2 of 25: " "a right answer"
record

# The Hungarian texts, while the focus goes round from the answer box to the
# score box before it and on to the log, and back.
moment "the Hungarian texts"
/usr/bin/python3 "$(dirname "$0")/text_languages.py" talven5 >"$work/languages.txt" 2>"$work/languages.log" ||
    fail "no texts of the program on the accessibility bus: $(cat "$work/languages.log")"
# role, name, description, language: the noun and the pronoun by their
# descriptions, Hungarian; every text but the Hungarian ones tells none.
for described in "Noun" "This is the demonstrative pronoun you have to use."; do
    awk -F '\t' -v d="$described" '$3 == d && $1 == "label" && $4 == "hu"' "$work/languages.txt" |
        grep -q . || fail "the label described as '$described' is not Hungarian: $(cat "$work/languages.txt")"
done
awk -F '\t' '$4 != "" && !($3 == "Noun" || $2 == "Solutions log" || $2 == "Answer" ||
    $3 == "This is the demonstrative pronoun you have to use.")' "$work/languages.txt" |
    grep -q . && fail "a text in the dialogue language tells a language: $(cat "$work/languages.txt")"
run_mark=$mark
for step in "shift+Tab Score: read only text" "Tab Answer text" "Tab Next push button" \
    "Tab Char push button" "Tab Solution push button" "Tab Solutions log read only text" \
    "shift+Tab Solution push button" "shift+Tab Char push button" \
    "shift+Tab Next push button" "shift+Tab Answer text"; do
    moment "the Hungarian texts"
    press "${step%% *}"
    wait_for 20 heard_squeezed "${step#* }" ||
        fail "after ${step%% *} Orca did not say '${step#* }'; it said: $(since_mark)"
done
mark=$run_mark
record
{
    echo "== the texts' languages on the accessibility bus"
    cat "$work/languages.txt"
} >>"$out/screen-reader.txt"
expect_languages "Solutions log" hu
expect_languages "Score:" none

moment "Magyar chosen"
# Each key of the menus once Orca has told what the one before opened.
chord alt o
expect "Dialogue language" "opening the Options menu"
press d
expect "Magyar" "opening the language menu"
press m
expect "Válasz" "choosing Magyar"
expect "2. kérdés a 25-ből: " "choosing Magyar"
record

for item in $(seq 2 24); do
    type_solution m
    [ "$item" -eq 2 ] && wrong_second_word "A hiba a második szóban van." "a wrong second word in Hungarian"
    moment "a right answer in Hungarian"
    press Return
    expect "notification Helyes. $item kérdésből 0 jó, 0%. $((item + 1)). kérdés a 25-ből: " \
        "the right answer to item $item"
    [ "$item" -eq 2 ] && record
done

type_solution m
moment "the end of the series"
press Return
expect "alert " "the right answer to item 25"
press Return
expect "notification Vége a sorozatnak. Végeredmény: 25 kérdésből 0 jó, 0%." "the end message"
# Then, the series having had solutions shown, the offer of a practice
# series, in that order.
expect "Szeretné gyakorolni, amit elhibázott?" "the final score"
expect "Most nem push button" "the final score"
since_mark | grep -n -e '^alert ' -e '^notification Vége' -e '^Szeretné gyakorolni' |
    cut -d: -f1 | tr '\n' ' ' >"$work/order"
read -r alert_at score_at _ question_at _ <"$work/order"
[ "${alert_at:-0}" -lt "${score_at:-0}" ] ||
    fail "the final score came before the end message: $(since_mark)"
[ "${score_at:-0}" -lt "${question_at:-0}" ] ||
    fail "the offer of a practice series came before the final score: $(since_mark)"
record

moment "declining the practice series"
press Return
expect "Start push button" "declining the practice series"
record

moment "About"
chord alt g
expect "Hogyan" "opening the Help menu"
press n
expect "dialog" "opening About"
expect "5. Mutató névmások és helyhatározók" "opening About"
record

moment "the notebook picture"
press Tab
expect "Névjegy push button" "Tab in the About window"
press space
expect "alert " "Space on the notebook"
record
press Return

stop_talven
cat "$out/screen-reader.txt"
echo "ok: a whole series heard through Orca"
