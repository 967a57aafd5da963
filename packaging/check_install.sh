#!/usr/bin/env bash
# Checks an installed tree: that the programs (with no library search path
# of their own) and their manual pages, the desktop entry, the metainfo and
# every icon are where desktops look for them, that the icon bitmaps have
# the sizes their folders promise, and that the installed desktop entry and
# metainfo pass their validators (DESKTOP_FILE_VALIDATE, APPSTREAMCLI in the
# environment, where installed).
#
#   check_install.sh <root> <app id> <icon.svg> "<sizes>" [<cmake> <build dir>]
#
# The tree is <root>/usr. With <cmake> and <build dir>, the build is first
# installed there (and the root removed when all is well); without, <root>
# is an unpacked package.
set -euo pipefail

root=$1 app_id=$2 icon_source=$3 sizes=$4 cmake=${5:-} build=${6:-}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The prefix is laid out like /usr, with a usr/ folder, so that the
# AppStream tree check below finds it where it looks on a real system.
prefix=$root/usr
if [ -n "$cmake" ]; then
    rm -rf "$root"
    mkdir -p "$root"
    "$cmake" --install "$build" --prefix "$prefix" >"$root/install.log" 2>&1 || {
        cat "$root/install.log" >&2
        echo "FAIL: cmake --install" >&2
        exit 1
    }
    rm "$root/install.log"
fi
[ -d "$prefix" ] || { echo "FAIL: no $prefix" >&2; exit 1; }
tool() { [ -n "${!1:-}" ] && [ -x "${!1}" ]; }

expect_file() {
    if [ ! -f "$prefix/$1" ]; then
        fail "not installed: $1"
        return 1
    fi
}

# Width and height from the IHDR chunk, which a PNG file must start with.
png_size() {
    local header
    header=$(od -An -tx1 -N24 "$1" | tr -d ' \n')
    if [ "${header:0:16}" != 89504e470d0a1a0a ] || [ "${header:24:8}" != 49484452 ]; then
        echo "not-a-png"
        return
    fi
    echo "$((16#${header:32:8}))x$((16#${header:40:8}))"
}

for program in talven talven-phrases talven-worksheet; do
    if expect_file "bin/$program" && [ ! -x "$prefix/bin/$program" ]; then
        fail "bin/$program is not executable"
    fi
    # The programs link the system's libraries only: no search path of their own.
    if [ -f "$prefix/bin/$program" ] \
        && grep -qE '\((RPATH|RUNPATH)\)' <<<"$(LC_ALL=C readelf -d "$prefix/bin/$program" 2>&1)"; then
        fail "bin/$program carries a library search path"
    fi
    expect_file "share/man/man1/$program.1.gz" || true
done

desktop=share/applications/$app_id.desktop
if expect_file "$desktop"; then
    exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/$desktop" | head -n 1)
    if [ ! -x "$prefix/bin/$exec_program" ]; then
        fail "the desktop entry starts '$exec_program', which is not in bin/"
    fi
    # The validator exits with success on warnings and hints; here they are
    # faults too.
    if tool DESKTOP_FILE_VALIDATE; then
        report=$("$DESKTOP_FILE_VALIDATE" "$prefix/$desktop" 2>&1) || fail "desktop-file-validate: $report"
        ! grep -qE 'error:|warning:|hint:' <<<"$report" || fail "desktop-file-validate: $report"
    fi
fi

metainfo=share/metainfo/$app_id.metainfo.xml
if expect_file "$metainfo" && tool APPSTREAMCLI; then
    report=$("$APPSTREAMCLI" validate --no-net "$prefix/$metainfo" 2>&1) || fail "appstreamcli validate: $report"
    ! grep -qE "[EWI]: $app_id:" <<<"$report" || fail "appstreamcli validate: $report"
fi
expect_file "share/doc/talven5/copyright" || true

scalable=share/icons/hicolor/scalable/apps/$app_id.svg
if expect_file "$scalable" && ! cmp -s "$icon_source" "$prefix/$scalable"; then
    fail "$scalable differs from the artwork"
fi

for size in $sizes; do
    png=share/icons/hicolor/${size}x${size}/apps/$app_id.png
    expect_file "$png" || continue
    actual=$(png_size "$prefix/$png")
    if [ "$actual" != "${size}x${size}" ]; then
        fail "$png is $actual"
    fi
done

# The installed files as a whole: the metainfo's launchable must point at a
# desktop entry that is really there.
if tool APPSTREAMCLI; then
    if ! report=$("$APPSTREAMCLI" validate-tree --no-net "$root" 2>&1); then
        echo "$report" >&2
        fail "appstreamcli validate-tree"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures problem(s) in the installed tree under $prefix" >&2
    exit 1
fi
echo "Installed tree under $prefix is complete"
[ -z "$cmake" ] || rm -rf "$root"
