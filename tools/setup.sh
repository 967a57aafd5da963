#!/usr/bin/env bash
# Installs what building, running and testing the drill needs on Debian 12,
# and nothing that is already there. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools qt6-translations-l10n
  libgl-dev
  fonts-liberation2 fonts-dejavu-core libfontconfig-dev
  qt6-wayland qt6-gtk-platformtheme
  xvfb xauth openbox x11-utils x11-apps xdotool
  weston sway grim jq dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 orca
  desktop-file-utils appstream dpkg-dev file libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev
  help2man lintian poppler-utils debhelper devscripts
  valgrind clang-format clang-tidy
  ninja-build g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine64 nsis zip xclip
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
  # With no terminal to ask for a password on, sudo can only go on when it
  # needs none; say what to do instead of sudo's own terse refusal.
  if ! [ -t 0 ] && ! sudo -n true 2>/dev/null; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Installing them needs root: run 'sudo bash tools/setup.sh' once in a terminal," >&2
    echo "or run this as root or as a user whom sudo lets in without a password." >&2
    exit 1
  fi
else
  echo "These Debian packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
