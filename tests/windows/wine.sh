#!/usr/bin/env bash
# The Windows build (tools/windows/build.sh) under Wine, in a fresh Wine
# prefix on a private Xvfb display with openbox, the Liberation fonts copied
# into the prefix's font folder:
#   - talven.exe, a window program, prints its version where it is sent;
#   - talven-phrases.exe prints the answer key of the Linux build, byte for
#     byte once Windows' line ends are Linux's;
#   - talven-worksheet.exe --seed 7 writes a sheet with the text of the
#     Linux build's;
#   - the drill starts: the splash, then the main window, which finds no
#     Hungarian voice under Wine and says so in one line; with the draws of
#     the worksheet's seed 7 (TALVEN_SEED) the first items of a series are
#     answered right through the key substitution, as talven-phrases --seed 7
#     gives them, and the log lists them with no mark of a mistake; a
#     screenshot of the window goes to the output folder;
#   - the installer installs silently (/S) with its Start-menu entry, and
#     the uninstaller removes all of it again silently.
#
# usage: wine.sh <build-windows folder> <talven-phrases> <talven-worksheet> <grab> <output folder>
# Exit code 77 (skipped) when the Windows build, Wine or Xvfb is not there.
set -u
# The answers are cut into letters: that needs a UTF-8 locale, which a bare
# system (a CI root) may not have set.
export LC_ALL=C.UTF-8

windows=$1
phrases=$2
worksheet=$3
grab=$4
out=$5

version=$(sed -n 's/^project(talven5 VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
name=talven5-$version-win64
stage=$windows/stage/$name
setup=$windows/$name-setup.exe
wine=/usr/lib/wine/wine64
if [ ! -e "$stage/talven.exe" ] || [ ! -e "$setup" ]; then
    echo "SKIP: no Windows build in $windows (bash tools/windows/build.sh makes it)"
    exit 77
fi
if [ ! -x "$wine" ]; then
    echo "SKIP: Wine is not installed (wine64)"
    exit 77
fi

. "$(dirname "$0")/../xvfb/display.sh"
require_tools xdotool xprop xwininfo xclip pdftotext
start_display

# A prefix of its own, quiet: no offer to install Mono or Gecko, no debug
# channels. Wine passes no QT_* variables on to the programs.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset QT_QPA_PLATFORM
"$wine" wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot did not make the prefix"
fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/liberation*/Liberation*.ttf "$fonts/" 2>/dev/null \
    || fail "no Liberation fonts to copy (fonts-liberation2)"
echo "ok: fresh Wine prefix with the Liberation fonts"

# The drill is a window program; --version still prints where it is sent.
"$wine" "$stage/talven.exe" --version </dev/null >"$work/version.txt" 2>&1 || fail "talven.exe --version failed"
grep -q "^talven (TALVEN 5) $version" "$work/version.txt" \
    || fail "talven.exe --version printed '$(head -n 1 "$work/version.txt")'"
echo "ok: talven.exe --version prints $(head -n 1 "$work/version.txt" | tr -d '\r')"

# The answer key: the same lines.
"$wine" "$stage/talven-phrases.exe" --askable </dev/null >"$work/key-windows.txt" 2>"$work/phrases.log" \
    || fail "talven-phrases.exe failed"
"$phrases" --askable >"$work/key-linux.txt" || fail "talven-phrases failed"
tr -d '\r' <"$work/key-windows.txt" | cmp -s - "$work/key-linux.txt" \
    || fail "talven-phrases.exe prints another key: $(tr -d '\r' <"$work/key-windows.txt" | diff - "$work/key-linux.txt" | head -n 5)"
echo "ok: talven-phrases.exe --askable prints the Linux key ($(wc -l <"$work/key-linux.txt") lines)"

# The worksheet: the same text.
"$wine" "$stage/talven-worksheet.exe" --seed 7 -o 'C:\sheet.pdf' </dev/null >"$work/worksheet.log" 2>&1 \
    || fail "talven-worksheet.exe failed"
"$worksheet" --seed 7 -o "$work/sheet-linux.pdf" || fail "talven-worksheet failed"
pdftotext -layout "$WINEPREFIX/drive_c/sheet.pdf" "$work/sheet-windows.txt" || fail "no PDF from talven-worksheet.exe"
pdftotext -layout "$work/sheet-linux.pdf" "$work/sheet-linux.txt"
cmp -s "$work/sheet-windows.txt" "$work/sheet-linux.txt" \
    || fail "talven-worksheet.exe writes another text: $(diff "$work/sheet-windows.txt" "$work/sheet-linux.txt" | head -n 8)"
echo "ok: talven-worksheet.exe --seed 7 writes the Linux text"

# The drill: the splash, then the main window, with the worksheet's draws.
TALVEN_SEED=7 "$wine" "$stage/talven.exe" </dev/null >"$work/talven.log" 2>&1 &
app_pid=$!
window=
wait_for 60 main_window_mapped || fail "no visible main window"
# Wine may replace the X window of a window it is still setting up.
sleep 2
main_window_mapped || fail "the main window went away"
echo "ok: main window $window: $(xdotool getwindowname "$window")"
# Wine has no Hungarian voice: the drill finds none once its window is up,
# says so in one line, and the series below runs without speech.
speech_told() { grep -q '^talven.speech: no speech: ' "$work/talven.log"; }
wait_for 30 speech_told || fail "the drill did not tell that it has no voice: $(cat "$work/talven.log")"
echo "ok: no Hungarian voice under Wine: $(tr -d '\r' <"$work/talven.log")"
# Start, the default button; each answer typed through the key substitution
# (the accented letters from the keys of a US keyboard), then Return for Next.
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
sleep 0.5
xdotool key --window "$window" Return
sleep 0.5
answered=4
"$phrases" --seed 7 | sed -n "2,$((answered + 1))p" | cut -f6 >"$work/answers.txt"
[ "$(wc -l <"$work/answers.txt")" -eq "$answered" ] || fail "talven-phrases --seed 7 gave no answers"
while IFS= read -r answer; do
    keys=$(keysyms "$answer") || { echo "$keys"; exit 1; }
    # shellcheck disable=SC2086 # one key a word
    xdotool key --window "$window" --delay 30 $keys
    sleep 0.3
    xdotool key --window "$window" Return
    sleep 0.6
done <"$work/answers.txt"
sleep 0.5
geometry
"$grab" "$out/screenshot-windows.png" "$x" "$y" "$w" "$h" >"$work/grab.log" 2>&1 \
    || fail "no screenshot of the main window"
echo "ok: screenshot $out/screenshot-windows.png (${w}x${h})"
# The log (the large box) lists the answers of the items done, each with "!"
# for every wrong try: selected with a triple click and copied.
expected_log=$(tr '\n' '\r' <"$work/answers.txt" | sed 's/\r/; /g')
xdotool mousemove --window "$window" 100 150 click --repeat 3 1
sleep 0.3
xdotool key --window "$window" ctrl+c
log_read() { [ "$(xclip -o -selection clipboard 2>/dev/null | sed 's/ *$//')" = "${expected_log% }" ]; }
wait_for 5 log_read || fail "the log reads '$(xclip -o -selection clipboard 2>&1)', not '$expected_log'"
echo "ok: $answered items answered right at the first try: $expected_log"
kill -0 "$app_pid" 2>/dev/null || fail "the drill ended by itself"
[ "$(wc -l <"$work/talven.log")" -eq 1 ] || fail "the drill wrote more than its one line: $(cat "$work/talven.log")"
"$(dirname "$wine")/wineserver" -k >/dev/null 2>&1
wait "$app_pid" 2>/dev/null
app_pid=

# The installer, silently, and the uninstaller.
program_dir="$WINEPREFIX/drive_c/Program Files/TALVEN 5"
start_entry="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/TALVEN 5.lnk"
"$wine" "$setup" /S </dev/null >"$work/setup.log" 2>&1 || fail "the installer failed"
for f in talven.exe talven-phrases.exe talven-worksheet.exe Qt6Core.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll TERMS.txt licences/Qt/LGPL-3.0-only.txt uninstall.exe; do
    [ -e "$program_dir/$f" ] || fail "the installer left no $f"
done
[ -e "$start_entry" ] || fail "the installer made no Start-menu entry"
echo "ok: installed silently, with a Start-menu entry"
"$wine" "$program_dir/uninstall.exe" /S </dev/null >"$work/uninstall.log" 2>&1 || fail "the uninstaller failed"
# The uninstaller runs on from a copy of itself and returns at once.
uninstalled() { [ ! -e "$program_dir" ] && [ ! -e "$start_entry" ]; }
wait_for 60 uninstalled || fail "the uninstaller left $(find "$program_dir" "$start_entry" 2>/dev/null | head -n 5)"
echo "ok: uninstalled silently"
"$(dirname "$wine")/wineserver" -k >/dev/null 2>&1
echo "PASS"
