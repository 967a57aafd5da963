#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the programs and
# their manual pages, the desktop entry, the metainfo and every icon land
# where desktops look for them, and that the icon bitmaps have the sizes
# their folders promise.
#
#   check_install.sh <cmake> <build dir> <scratch dir> <app id> <icon.svg> "<sizes>"
set -euo pipefail

cmake=$1 build=$2 scratch=$3 app_id=$4 icon_source=$5 sizes=$6

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The scratch prefix is laid out like /usr, with a usr/ folder, so that the
# AppStream tree check below finds it where it looks on a real system.
rm -rf "$scratch"
root=$scratch/root
prefix=$root/usr
"$cmake" --install "$build" --prefix "$prefix" >"$scratch.log" 2>&1 || {
    cat "$scratch.log" >&2
    echo "FAIL: cmake --install" >&2
    exit 1
}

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
    expect_file "share/man/man1/$program.1.gz" || true
done

desktop=share/applications/$app_id.desktop
if expect_file "$desktop"; then
    exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/$desktop" | head -n 1)
    if [ ! -x "$prefix/bin/$exec_program" ]; then
        fail "the desktop entry starts '$exec_program', which is not in bin/"
    fi
fi

expect_file "share/metainfo/$app_id.metainfo.xml" || true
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
if [ -n "${APPSTREAMCLI:-}" ]; then
    if ! "$APPSTREAMCLI" validate-tree --no-net "$root" >"$scratch.tree" 2>&1; then
        cat "$scratch.tree" >&2
        fail "appstreamcli validate-tree"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures problem(s) in the installed tree under $prefix" >&2
    exit 1
fi
echo "Installed tree under $prefix is complete"
rm -rf "$scratch" "$scratch.log" "$scratch.tree"
