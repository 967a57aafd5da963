#!/usr/bin/env bash
# Cross-builds TALVEN 5 for 64-bit Windows on Debian 12, with Debian's own
# packages only, and leaves in build-windows/:
#   talven5-VERSION-win64.zip        the programs, ready to unpack and run
#   talven5-VERSION-win64-setup.exe  an installer (Start-menu entry, uninstaller)
#
# Debian has no Qt for Windows, so Qt's base module is built from Debian's
# source package (apt-get source qt6-base) with the MinGW-w64 compilers, as
# shared libraries, and kept in build-windows/qt: later runs reuse it and
# take seconds. The pictures and the icon are made by a native build of the
# same sources (build-windows/host), since they are made on the build machine.
#
# usage: tools/windows/build.sh          (as root, or with sudo for the packages)
# JOBS=N limits the parallel compile jobs (default: all processors).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
out=$root/build-windows
jobs=${JOBS:-$(nproc)}
toolchain=$root/tools/windows/mingw-w64.cmake
version=$(sed -n 's/^project(talven5 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
mingw=x86_64-w64-mingw32
seconds() { date +%s; }

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

# --- What the build needs -----------------------------------------------------
packages=(
  build-essential cmake ninja-build pkg-config dpkg-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  nsis zip
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "== installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- Qt's sources: a deb-src entry for the mirrors and suites already named ---
have_deb_src() {
  grep -qsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources
}
if ! have_deb_src; then
  echo "== adding source entries for the configured Debian mirrors"
  src_list=/etc/apt/sources.list.d/talven-deb-src.sources
  tmp=$(mktemp)
  # The Debian stanzas already there, for source packages: the same URIs,
  # suites, components and keys; no other host.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[ \t]*deb([ \t]|\n|$)/ && /(^|\n)URIs:[^\n]*debian/ {
           sub(/(^|\n)Types:[ \t]*deb/, "&-src"); print }' "$f" >>"$tmp"
  done
  if [ -s "$tmp" ]; then
    "${as_root[@]}" install -m 644 "$tmp" "$src_list"
  fi
  if [ -e /etc/apt/sources.list ] && grep -qE '^deb [^#]*debian' /etc/apt/sources.list; then
    sed -n 's/^deb \([^#]*debian\)/deb-src \1/p' /etc/apt/sources.list >"$tmp"
    "${as_root[@]}" install -m 644 "$tmp" /etc/apt/sources.list.d/talven-deb-src.list
  fi
  rm -f "$tmp"
  "${as_root[@]}" apt-get update -qq
fi

mkdir -p "$out"

# --- Qt for Windows, built once ------------------------------------------------
qt=$out/qt
# Debian's source leaves out the tablet (wintab) headers; the drill needs no
# OpenGL, D-Bus, SQL or network. The libraries Windows lacks come with Qt.
qt_flags=(-release -shared -xplatform win32-g++ -qt-host-path /usr
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-feature-sql -no-feature-network -no-feature-tabletevent
  -no-icu -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-freetype -no-feature-vulkan)
stamp="${qt_flags[*]}"
if [ "$(cat "$qt/.talven-qt" 2>/dev/null)" != "$stamp" ]; then
  echo "== Qt for Windows: fetching Debian's qt6-base source"
  start=$(seconds)
  rm -rf "$out/qt-source" "$out/qt-build" "$qt"
  mkdir -p "$out/qt-source" "$out/qt-build"
  (cd "$out/qt-source" && apt-get source -qq qt6-base >/dev/null)
  source_dir=$(find "$out/qt-source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  echo "== Qt for Windows: configuring and building $(basename "$source_dir")"
  (cd "$out/qt-build" && "$source_dir/configure" -prefix "$qt" "${qt_flags[@]}" \
    -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$out/qt-configure.log" 2>&1) \
    || { tail -n 40 "$out/qt-configure.log"; exit 1; }
  cmake --build "$out/qt-build" --parallel "$jobs" >"$out/qt-build.log" 2>&1 \
    || { grep -m 20 -B 2 -A 8 'error' "$out/qt-build.log"; exit 1; }
  cmake --install "$out/qt-build" >/dev/null
  # The licence texts that go with the libraries, and which Qt this is.
  cp -r "$source_dir/LICENSES" "$qt/LICENSES"
  basename "$source_dir" | sed 's/^qt6-base-//' >"$qt/.talven-qt-version"
  echo "$stamp" >"$qt/.talven-qt"
  rm -rf "$out/qt-build"
  echo "== Qt for Windows built in $(($(seconds) - start)) s"
fi

# --- What the build machine makes: the pictures and the icon --------------------
start=$(seconds)
echo "== native tools: picture recorder and icon renderer"
cmake -S "$root" -B "$out/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out/host" --parallel "$jobs" --target talven-record-pictures talven-render-icon >/dev/null
recorder=$out/host/src/ui/talven-record-pictures
renderer=$(find "$out/host" -name talven-render-icon -type f -perm -u+x | head -n 1)

# The icon: PNG images of 16 to 256 pixels in one .ico file.
icon=$out/talven.ico
icon_sizes=(16 24 32 48 64 128 256)
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $((($1 >> 16) & 65535)); }
offset=$((6 + 16 * ${#icon_sizes[@]}))
{
  le16 0; le16 1; le16 ${#icon_sizes[@]}
  for size in "${icon_sizes[@]}"; do
    QT_QPA_PLATFORM=offscreen "$renderer" "$root/src/ui/art/logo-green.svg" "$out/icon-$size.png" "$size"
    bytes=$(stat -c %s "$out/icon-$size.png")
    printf "\\x$(printf %02x $((size & 255)))\\x$(printf %02x $((size & 255)))\\x00\\x00"
    le16 1; le16 32; le32 "$bytes"; le32 "$offset"
    offset=$((offset + bytes))
  done
  for size in "${icon_sizes[@]}"; do cat "$out/icon-$size.png"; done
} >"$icon"
rm -f "$out"/icon-*.png

# --- The programs ---------------------------------------------------------------
echo "== the programs for Windows"
cmake -S "$root" -B "$out/programs" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_TESTING=OFF -DTALVEN_PICTURE_RECORDER="$recorder" -DTALVEN_WINDOWS_ICON="$icon" >/dev/null
cmake --build "$out/programs" --parallel "$jobs" --target talven talven-phrases talven-worksheet
echo "== programs built in $(($(seconds) - start)) s"

# --- The folder that the zip and the installer hold -------------------------------
name=talven5-$version-win64
stage=$out/stage/$name
rm -rf "$out/stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licences/Qt" "$stage/licences/MinGW-w64"
# Qt's standard project setup builds a Windows build's programs at the top
# of its build folder.
cp "$out/programs/talven.exe" "$out/programs/talven-phrases.exe" "$out/programs/talven-worksheet.exe" \
  "$stage/"
cp "$qt"/bin/Qt6Core.dll "$qt"/bin/Qt6Gui.dll "$qt"/bin/Qt6Widgets.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/platforms/qoffscreen.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
gcc_dir=$(dirname "$($mingw-g++-posix -print-libgcc-file-name)")
cp "$gcc_dir/libstdc++-6.dll" "$gcc_dir/libgcc_s_seh-1.dll" "/usr/$mingw/lib/libwinpthread-1.dll" "$stage/"
cp "$qt"/LICENSES/LGPL-3.0-only.txt "$qt"/LICENSES/GPL-3.0-only.txt "$qt"/LICENSES/GPL-2.0-only.txt \
  "$qt"/LICENSES/Qt-GPL-exception-1.0.txt "$qt"/LICENSES/BSD-3-Clause.txt "$qt"/LICENSES/MIT.txt \
  "$stage/licences/Qt/"
cat >"$stage/licences/Qt/README.txt" <<EOF
Qt $(cat "$qt/.talven-qt-version"),
the libraries Qt6Core.dll, Qt6Gui.dll and Qt6Widgets.dll and the plugins in
platforms/ and styles/, is used under the GNU Lesser General Public License
version 3 (LGPL-3.0-only.txt, with the GPL it refers to in GPL-3.0-only.txt).
Its source is Debian's package qt6-base (https://sources.debian.org/src/qt6-base/);
you may replace these libraries with your own build of the same version.
Parts of Qt come under the further terms in this folder (BSD, MIT).
EOF
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/MinGW-w64/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/MinGW-w64/mingw-w64.txt"
# The program's own terms, as the Debian package states them.
cp "$root/debian/copyright" "$stage/TERMS.txt"

# Every DLL a program or plugin asks for is Windows' own or in the folder.
missing_dlls=$(
  for f in "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll; do
    $mingw-objdump -p "$f" | sed -n 's/^[[:space:]]*DLL Name: //p'
  done | sort -u | while read -r dll; do
    [ -e "$stage/$dll" ] && continue
    case "${dll,,}" in
      kernel32.dll | user32.dll | gdi32.dll | shell32.dll | ole32.dll | oleaut32.dll | advapi32.dll \
        | comdlg32.dll | winmm.dll | imm32.dll | ws2_32.dll | uxtheme.dll | dwmapi.dll | version.dll \
        | netapi32.dll | userenv.dll | msvcrt.dll | uuid.dll | shlwapi.dll | setupapi.dll | d3d9.dll \
        | d3d11.dll | dxgi.dll | dwrite.dll | d2d1.dll | wtsapi32.dll | mpr.dll | authz.dll | rpcrt4.dll \
        | shcore.dll | ntdll.dll | bcrypt.dll | crypt32.dll | winspool.drv | secur32.dll | api-ms-win-*) ;;
      *) echo "$dll" ;;
    esac
  done
)
if [ -n "$missing_dlls" ]; then
  echo "missing DLLs: $missing_dlls" >&2
  exit 1
fi

# Debian's runtime libraries carry their debugging information: not shipped.
find "$stage" \( -name "*.exe" -o -name "*.dll" \) -exec $mingw-strip --strip-unneeded {} +

rm -f "$out/$name.zip"
(cd "$out/stage" && zip -q -r -9 "$out/$name.zip" "$name")

# --- The installer ------------------------------------------------------------------
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$out/$name-setup.exe" \
  "$root/tools/windows/installer.nsi"

echo "== $(du -h "$out/$name.zip" | cut -f1)  $out/$name.zip"
echo "== $(du -h "$out/$name-setup.exe" | cut -f1)  $out/$name-setup.exe"
