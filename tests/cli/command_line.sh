#!/usr/bin/env bash
# The program at the terminal: --help and --version need no display and
# print to standard output; with no display it says so in one line and
# exits with status 1; Qt's own options still reach Qt.
#
# usage: command_line.sh <talven> <case: help|version|no-display|bad-display|qt-option>
set -u
talven=$1
case_name=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL ($case_name): $*"; echo "--- stdout"; cat "$work/out"; echo "--- stderr"; cat "$work/err"; exit 1; }

# No display of any kind, and Qt left to pick its default platform.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" </dev/null >"$work/out" 2>"$work/err"; }
lines() { grep -c '' "$1"; }

# The first display number from 93 on that no X server holds: no socket in
# /tmp/.X11-unix, no lock file, and no abstract socket of that name, which
# an X server of this network namespace answers on even where /tmp is not
# the one it sees.
free_display() {
    local n
    for ((n = 93; n < 1093; n++)); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        grep -q "@/tmp/\.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
        echo "$n"
        return 0
    done
    return 1
}

case $case_name in
help)
    run "$talven" --help
    status=$?
    [ "$status" -eq 0 ] || fail "status $status"
    head -n1 "$work/out" | grep -q '^Usage: talven ' || fail "no usage line first"
    grep -q -- '--help' "$work/out" && grep -q -- '--version' "$work/out" || fail "options not listed"
    grep -q 'talven@example.org' "$work/out" || fail "no address for bug reports"
    [ ! -s "$work/err" ] || fail "standard error not empty"
    # GNU style: the first option wins, whatever follows it.
    run "$talven" --help --version -platform nonesuch
    [ "$?" -eq 0 ] && head -n1 "$work/out" | grep -q '^Usage:' || fail "--help not honoured before other arguments"
    ;;
version)
    run "$talven" --version
    status=$?
    [ "$status" -eq 0 ] || fail "status $status"
    head -n1 "$work/out" | grep -Eq '^talven \(TALVEN 5\) [0-9]+\.[0-9]+\.[0-9]+$' || fail "first line is not 'talven (TALVEN 5) VERSION'"
    grep -q 'Copyright' "$work/out" || fail "no copyright line"
    [ ! -s "$work/err" ] || fail "standard error not empty"
    ;;
no-display)
    ulimit -c 0
    run "$talven"
    status=$?
    [ "$status" -eq 1 ] || fail "status $status, expected 1"
    [ "$(lines "$work/err")" -eq 1 ] || fail "not one line on standard error"
    grep -q 'graphical session' "$work/err" && grep -q DISPLAY "$work/err" && grep -q WAYLAND_DISPLAY "$work/err" \
        || fail "the message does not say what is missing"
    [ ! -s "$work/out" ] || fail "standard output not empty"
    # The same for an explicit display platform.
    run "$talven" -platform xcb
    [ "$?" -eq 1 ] || fail "-platform xcb without a display: status $?"
    ;;
bad-display)
    # A display that is named but cannot be reached: Qt's abort becomes one line.
    ulimit -c 0
    display=$(free_display) || fail "no free display number from 93 to 1092"
    # (The time limit only guards against a server started on it meanwhile.)
    timeout 60 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$display" "$talven" </dev/null \
        >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "status $status, expected 1"
    [ "$(lines "$work/err")" -eq 1 ] || fail "not one line on standard error"
    grep -q "DISPLAY=:$display[,)]" "$work/err" || fail "the message does not name the display"
    ;;
qt-option)
    # -platform offscreen needs no display: the program starts and runs
    # until it is stopped, with no message of its own.
    run timeout 3 "$talven" -platform offscreen
    status=$?
    [ "$status" -eq 124 ] || fail "status $status, expected the drill still running (124)"
    ! grep -q 'talven:' "$work/err" || fail "the program refused a Qt option"
    ;;
*)
    echo "unknown case $case_name"; exit 2 ;;
esac
echo "PASS ($case_name)"
