#!/usr/bin/env bash
# The main window under a tiling compositor: sway on its headless backend
# tiles the window, makes it full-screen and tiles it again, each time at
# a size the window did not ask for. The layout stays whole at the window's
# top-left and the rest of the window shows the window's background.
# Leaves the screenshot sway-tiled.png in the output folder.
#
# usage: sway_tiling.sh <talven> <tiling_check> <output folder>
# Exit code 77 (skipped) when sway is not installed.
set -u

talven=$1
check=$2
out=$3

. "$(dirname "$0")/../lib/session.sh"
check_tools sway swaymsg grim jq
start_session sway
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK

# One output, no bar, plain borders; nothing of the user's settings.
cat >"$work/sway.conf" <<'CONF'
output * mode 1280x1024 bg #000000 solid_color
default_border normal
CONF
# sway refuses to run as root: there it runs as nobody, in a runtime folder
# of nobody's, whose sockets root reaches all the same.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null 2>&1 || { echo "SKIP: running as root without setpriv"; exit 77; }
    chown nobody "$XDG_RUNTIME_DIR" "$work/sway.conf"
    chmod 755 "$work"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway --config "$work/sway.conf" </dev/null >"$work/sway.log" 2>&1 &
compositor_pid=$!
socket_ready() {
    SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n1)
    WAYLAND_DISPLAY=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* 2>/dev/null | grep -v lock | head -n1)
    [ -n "$SWAYSOCK" ] && [ -n "$WAYLAND_DISPLAY" ] && swaymsg -s "$SWAYSOCK" -t get_version >/dev/null 2>&1
}
wait_for 20 socket_ready || fail "sway did not start"
export SWAYSOCK WAYLAND_DISPLAY

QT_QPA_PLATFORM=wayland "$talven" </dev/null >"$work/talven.log" 2>&1 &
app_pid=$!

# The main window's node in sway's tree.
main_node() {
    swaymsg -t get_tree | jq -c '[recurse(.nodes[]?, .floating_nodes[]?)
        | select(.type == "con" or .type == "floating_con")
        | select((.name // "") | startswith("TALVEN"))][0] // empty'
}
node=
main_shown() { node=$(main_node); [ -n "$node" ]; }
wait_for 30 main_shown || fail "no window titled TALVEN"
echo "main window: $(jq -r '.rect | "\(.width)x\(.height)"' <<<"$node")"

sway() { swaymsg "[title=\"^TALVEN\"] $*" >/dev/null || fail "swaymsg $*"; }
# sway floats a window of fixed size; tiled, it takes the whole tile.
sleep 1
sway floating disable
sleep 1
sway fullscreen enable
sleep 1
sway fullscreen disable
sleep 1.5
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
main_shown || fail "the main window has gone"
read -r x y width height <<<"$(jq -r '"\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"' <<<"$node")"
echo "tiled again: ${width}x${height} at ${x},${y}"
grim -g "${x},${y} ${width}x${height}" "$out/sway-tiled.png" >"$work/grim.log" 2>&1 \
    || fail "no screenshot"
"$check" "$out/sway-tiled.png" 1 || fail "the tiled window shows more than its layout and background"
echo "PASS"
