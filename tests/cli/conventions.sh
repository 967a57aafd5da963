#!/usr/bin/env bash
# The conventions the three programs share at the command line, one row per
# case: a write that fails is told in one line with status 1 (a full disk, a
# closed standard output, a broken pipe with SIGPIPE ignored), and the first
# one ends --check's marking; a pipe whose reader is gone ends a program by
# SIGPIPE in silence, as it ends cat; -h is --help; "--" ends the options;
# talven-worksheet writes the PDF to standard output with -o - and gives Qt
# none of its arguments; --askable with --seed is honoured; the drill's
# TALVEN_SEED takes a seed as --seed does; an argument, a
# display's name or a field of --check's input repeated in a message has its
# control characters escaped and what is not UTF-8 replaced, and is cut
# after 200 characters. Nothing here needs a display.
#
# usage: conventions.sh <talven-phrases> <talven-worksheet> <talven>
set -u
phrases=$1
worksheet=$2
talven=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
esc=$'\e'

# Standard input: nothing, the file named by `input`, or with `feed` set,
# that line again and again without end (yes): only a program that stops at
# a failed write gets through it, and a timeout ends one that does not.
# Runs a program with no display of any kind and stdout sent as `mode` says:
# file (captured), full (/dev/full), closed, pipe (a reader that is gone),
# gone (a pipe whose reader ended before the program started, with SIGPIPE
# at its default, as in a shell), tty (a terminal).
run() {
    local mode=$1
    shift
    local -a cmd=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@")
    local in=${input:-/dev/null}
    if [ -n "${feed-}" ]; then
        cmd=(timeout 300 "${cmd[@]}")
        exec {feeder}< <(yes -- "$feed")
        in=/dev/fd/$feeder
    fi
    : >"$work/out"
    case $mode in
    file) "${cmd[@]}" <"$in" >"$work/out" 2>"$work/err" ;;
    full) "${cmd[@]}" <"$in" >/dev/full 2>"$work/err" ;;
    closed) "${cmd[@]}" <"$in" >&- 2>"$work/err" ;;
    pipe) (trap '' PIPE; "${cmd[@]}" <"$in" 2>"$work/err" | true; exit "${PIPESTATUS[0]}") ;;
    gone)
        local reader
        exec {reader}> >(:)
        wait "$!"
        env --default-signal=PIPE "${cmd[@]}" <"$in" >&"$reader" 2>"$work/err"
        ;;
    tty) script -qec "$(printf '%q ' "${cmd[@]}") 2>'$work/err'" /dev/null >"$work/out" ;;
    esac
    local status=$?
    [ -z "${reader-}" ] || exec {reader}>&-
    [ -z "${feed-}" ] || exec {feeder}<&-
    return "$status"
}

# What standard output must hold besides: nothing checked (-), a whole PDF
# (pdf), the program's own --help (help), the rows of --seed 7 (seed7).
output_is() {
    local check=$1 program=$2
    case $check in
    -) return 0 ;;
    pdf) [ "$(head -c5 "$work/out")" = '%PDF-' ] && tail -c7 "$work/out" | grep -q '%%EOF' ;;
    help) "$program" --help >"$work/expected" && cmp -s "$work/out" "$work/expected" ;;
    seed7) "$phrases" --seed 7 >"$work/expected" && cmp -s "$work/out" "$work/expected" ;;
    esac
}

# row NAME STDOUT STATUS STDERR CHECK PROGRAM ARGUMENT...
# STDERR is an extended regular expression the one line on standard error
# must match, or empty for nothing on standard error.
row() {
    local name=$1 mode=$2 status=$3 err=$4 check=$5
    shift 5
    run "$mode" "$@"
    local got=$? problem=
    if [ "$got" -ne "$status" ]; then
        problem="status $got, expected $status"
    elif [ -z "$err" ] && [ -s "$work/err" ]; then
        problem="standard error not empty"
    elif [ -n "$err" ] && [ "$(grep -c '' "$work/err")" -ne 1 ]; then
        problem="not one line on standard error"
    elif [ -n "$err" ] && ! grep -Eq -- "$err" "$work/err"; then
        problem="standard error does not match $err"
    elif grep -q "$esc" "$work/err"; then
        problem="an escape character reached standard error"
    elif ! output_is "$check" "$1"; then
        problem="standard output is not $check"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL ($name): $problem"
        sed 's/^/    stderr: /' "$work/err" | cat -v
        failures=$((failures + 1))
    else
        echo "ok   ($name)"
    fi
}

nospace='cannot write to standard output: No space left on device$'
closed='cannot write to standard output: Bad file descriptor$'
brokenpipe='cannot write to standard output: Broken pipe$'
nodisplay='^talven: needs a graphical session'

# Failed writes of the answer key.
row "key to a full disk" full 1 "^talven-phrases: $nospace" - "$phrases"
row "key to a closed output" closed 1 "^talven-phrases: $closed" - "$phrases"
row "key into a broken pipe" pipe 1 "^talven-phrases: $brokenpipe" - "$phrases"
row "askable key to a full disk" full 1 "^talven-phrases: $nospace" - "$phrases" --askable
row "sheet rows to a full disk" full 1 "^talven-phrases: $nospace" - "$phrases" --seed 7
row "sheet rows to a closed output" closed 1 "^talven-phrases: $closed" - "$phrases" --seed 7

# Failed writes of --check's results, with answers that never end: the
# first failed write ends the marking, and the message names why.
answer=$'8\t0\t1\tez\tebben a szobában'
results='cannot write the results: '
feed=$answer row "check to a full disk" full 1 "^talven-phrases: ${results}No space left on device$" - \
    "$phrases" --check
feed=$answer row "check to a closed output" closed 1 "^talven-phrases: ${results}Bad file descriptor$" - \
    "$phrases" --check
feed=$answer row "check into a broken pipe" pipe 1 "^talven-phrases: ${results}Broken pipe$" - \
    "$phrases" --check

# A pipe whose reader is gone, with SIGPIPE at its default: the programs end
# by SIGPIPE in silence, as cat and grep do (status 141 in the shell).
row "key into a closed pipe" gone 141 "" - "$phrases"
feed=$answer row "check into a closed pipe" gone 141 "" - "$phrases" --check
row "worksheet -o - into a closed pipe" gone 141 "" - "$worksheet" --seed 7 -o -

# A pupil's answers to the sheet of --seed 7 (all right), marked by
# talven-phrases --check --seed and on the marked sheet: the first failed
# write ends the marking, even of answers that never end (lines past the
# sheet's items are counted, not kept), and -o - is as for every sheet.
"$phrases" --seed 7 | tail -n +2 | cut -f6 >"$work/answers.txt"
feed=$answer row "sheet marks to a full disk" full 1 "^talven-phrases: ${results}No space left on device$" - \
    "$phrases" --check --seed 7
feed=$answer row "sheet marks into a closed pipe" gone 141 "" - "$phrases" --check --seed 7
input=$work/answers.txt row "sheet marks, all right" file 0 "" - "$phrases" --check --seed 7
grep -qx 'score 25 25 100%' "$work/out" || { echo "FAIL (sheet marks, all right): no score line"; failures=$((failures + 1)); }
input=$work/answers.txt row "marked sheet -o -" file 0 "" pdf "$worksheet" --mark - --seed 7 -o -
input=$work/answers.txt row "marked sheet -o - to a full disk" full 1 "^talven-worksheet: $nospace" - \
    "$worksheet" --mark - --seed 7 -o -
# A file of answers that cannot be read: named, escaped, status 1, no sheet.
row "marked sheet, answers missing" file 1 \
    "^talven-worksheet: cannot read the answers from 'no\\\\x1b\\[31manswers.txt': No such file or directory$" - \
    "$worksheet" --mark "no${esc}[31manswers.txt" --seed 7 -o marked.pdf
[ ! -e marked.pdf ] || { echo "FAIL (marked sheet, answers missing): a sheet was written"; failures=$((failures + 1)); }
row "marked sheet, answers that never end" file 2 \
    "^talven-worksheet: '/dev/zero': more than 1048576 bytes, longer than the answers to a sheet$" - \
    "$worksheet" --mark /dev/zero --seed 7 -o marked.pdf
row "drill --help into a closed pipe" gone 141 "" - "$talven" --help

# Failed writes of --help and --version, and -h as --help, for each program.
for program in "$phrases" "$worksheet" "$talven"; do
    name=$(basename "$program")
    for option in --help -h --version; do
        row "$name $option to a full disk" full 1 "^$name: $nospace" - "$program" "$option"
        row "$name $option to a closed output" closed 1 "^$name: $closed" - "$program" "$option"
    done
    row "$name -h" file 0 "" help "$program" -h
done

# "--" ends the options.
row "phrases: -- then an option" file 2 "^talven-phrases: unexpected argument '--help'$" - \
    "$phrases" -- --help
row "phrases: -- at the end" file 0 "" - "$phrases" --askable --
row "worksheet: -- then an option" file 2 "^talven-worksheet: unexpected argument '--seed'$" - \
    "$worksheet" -o sheet.pdf -- --seed 7
row "worksheet: -- then a stray argument" file 2 "unexpected argument 'sheet.pdf'$" - \
    "$worksheet" -- sheet.pdf
row "drill: -- then --help is no help" file 1 "$nodisplay" - "$talven" -- --help
row "drill: Qt's options after -- go to no one" file 1 "$nodisplay" - \
    "$talven" -- -platform offscreen

# The sheet on standard output.
row "worksheet -o -" file 0 "" pdf "$worksheet" --seed 7 -o -
row "worksheet -o - to a full disk" full 1 "^talven-worksheet: $nospace" - \
    "$worksheet" --seed 7 -o -
row "worksheet -o - to a closed output" closed 1 "^talven-worksheet: $closed" - \
    "$worksheet" --seed 7 -o -
row "worksheet -o - into a broken pipe" pipe 1 "^talven-worksheet: $brokenpipe" - \
    "$worksheet" --seed 7 -o -
row "worksheet -o - to a terminal" tty 1 "^talven-worksheet: standard output is a terminal" - \
    "$worksheet" --seed 7 -o -

# Qt gets none of the worksheet's arguments.
row "worksheet -o -platform" file 0 "" - "$worksheet" --seed 7 -o -platform --no-answers
[ "$(head -c5 ./-platform 2>/dev/null)" = '%PDF-' ] \
    || { echo "FAIL (worksheet -o -platform): no PDF named -platform"; failures=$((failures + 1)); }
row "worksheet: Qt's -platform is unknown" file 2 "^talven-worksheet: unknown option '-platform'$" - \
    "$worksheet" --seed 7 -o sheet.pdf -platform offscreen

# --askable with --seed: a worksheet's items are all askable.
row "--askable with --seed" file 0 "" seed7 "$phrases" --askable --seed 7
row "--seed with --askable" file 0 "" seed7 "$phrases" --seed 7 --askable

# Control characters in a repeated argument.
row "escape sequence in an option" file 2 \
    "^talven-phrases: unknown option '--bo\\\\x1b\\[31mgus'$" - "$phrases" "--bo${esc}[31mgus"
row "line break in an argument" file 2 "^talven-worksheet: unexpected argument 'a\\\\nb'$" - \
    "$worksheet" $'a\nb'
row "tab in a value" file 2 "^talven-worksheet: --language must be en, hu, es or de, not 'h\\\\tu'$" - \
    "$worksheet" --language $'h\tu' -o sheet.pdf
row "carriage return in a number" file 2 "not '7\\\\r'$" - "$phrases" --seed $'7\r'
row "escape sequence in a file name" file 1 \
    "^talven-worksheet: cannot write '/nonexistent/\\\\x1b\\]0;x\\\\x07\\.pdf': " - \
    "$worksheet" --seed 7 -o "/nonexistent/${esc}]0;x"$'\a'".pdf"
row "C1 control in an option" file 2 "unknown option '--x\\\\u009by'$" - "$phrases" $'--x\xc2\x9by'
row "drill: controls in the display's name" file 1 \
    "^talven: cannot open the graphical session \\(DISPLAY=:99\\\\x1b\\[31m\\\\u009bx, WAYLAND_DISPLAY=\\)$" - \
    env DISPLAY=$':99\e[31m\xc2\x9bx' "$talven"
row "drill: a display's name that is not UTF-8" file 1 \
    "^talven: cannot open the graphical session \\(DISPLAY=:99"$'\xef\xbf\xbd'"x, WAYLAND_DISPLAY=\\)$" - \
    env DISPLAY=$':99\xffx' "$talven"

# TALVEN_SEED is read as --seed is: anything else gets one line and the drill
# starts all the same, unseeded (on the offscreen platform, which needs no
# display, until it is stopped: status 124). The runtime folder is given so
# that Qt has nothing to say about it.
runtime=$work/runtime
mkdir -m 700 "$runtime"
badseed='^talven: TALVEN_SEED is not a number from 0 to 4294967295; ignored$'
drill=(env XDG_RUNTIME_DIR="$runtime" timeout 3 "$talven" -platform offscreen)
row "drill: TALVEN_SEED=7" file 124 "" - env TALVEN_SEED=7 "${drill[@]}"
row "drill: TALVEN_SEED=007" file 124 "" - env TALVEN_SEED=007 "${drill[@]}"
row "drill: TALVEN_SEED with a sign" file 124 "$badseed" - env TALVEN_SEED=+7 "${drill[@]}"
row "drill: TALVEN_SEED with blanks" file 124 "$badseed" - env TALVEN_SEED=' 7 ' "${drill[@]}"
row "drill: TALVEN_SEED past 32 bits" file 124 "$badseed" - env TALVEN_SEED=4294967296 "${drill[@]}"

# Control characters in a field of --check's input, one line each: the
# message repeats the field escaped.
answers() { printf "$1" >"$work/answers"; }
answers '\e[31mX\e]0;pwned\a\t0\t1\tez\tx\n'
input=$work/answers row "escape sequence in a --check field" file 2 \
    "^talven-phrases: line 1: the noun must be a number from 0 to [0-9]+, not '\\\\x1b\\[31mX\\\\x1b\\]0;pwned\\\\x07'$" - \
    "$phrases" --check
answers '8\t0\t1\te\rz\tx\n'
input=$work/answers row "carriage return in a --check field" file 2 \
    "^talven-phrases: line 1: the pronoun must be ez or az, not 'e\\\\rz'$" - "$phrases" --check
answers '8\t0\t1\te\0z\tx\n'
input=$work/answers row "NUL in a --check field" file 2 \
    "^talven-phrases: line 1: the pronoun must be ez or az, not 'e\\\\x00z'$" - "$phrases" --check

# A long text repeated in a message is cut after 200 characters, and its
# length told, whatever it is: an argument, a display's name, a field.
long=$(head -c 100000 /dev/zero | tr '\0' 7)
cut="7{200}'\\.\\.\\. \\(100000 characters in all\\)$"
row "a long number" file 2 "^talven-phrases: --seed must be a whole number from 0 to 4294967295, not '$cut" - \
    "$phrases" --seed "$long"
row "worksheet: a long argument" file 2 "^talven-worksheet: unexpected argument '$cut" - "$worksheet" "$long"
row "drill: a long display name" file 1 \
    "^talven: cannot open the graphical session \\(DISPLAY=7{200}\\.\\.\\. \\(100000 characters in all\\), WAYLAND_DISPLAY=\\)$" - \
    env DISPLAY="$long" "$talven"
answers "${long}\t0\t1\tez\tx\n"
input=$work/answers row "a long --check field" file 2 \
    "^talven-phrases: line 1: the noun must be a number from 0 to [0-9]+, not '$cut" - "$phrases" --check

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo PASS
