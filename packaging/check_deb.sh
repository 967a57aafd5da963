#!/usr/bin/env bash
# Reads back the Debian package that build_debian.sh made: its control
# fields, its dependencies, the files it carries, its copyright file and
# its version against the programs'.
#
#   check_deb.sh <package dir> <app id> "<sizes>"
set -euo pipefail

dir=$1 app_id=$2 sizes=$3

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

shopt -s nullglob
debs=("$dir"/talven5_*.deb)
shopt -u nullglob
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one talven5_*.deb in $dir, found ${#debs[@]}" >&2; exit 1; }
deb=${debs[0]}
root=$dir/root

field() { dpkg-deb -f "$deb" "$1"; }

expect_field() {
    local actual
    actual=$(field "$1")
    [ "$actual" = "$2" ] || fail "$1: '$actual', expected '$2'"
}
expect_field Package talven5
expect_field Section education
expect_field Maintainer "the TALVEN team <talven@example.org>"
expect_field Homepage https://talven.example.org
expect_field Architecture "$(dpkg --print-architecture)"

# Depends: the Qt libraries found through ${shlibs:Depends}, which carry a
# version, and the run-time pieces named by hand.
depends=$(field Depends)
mapfile -t relations < <(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ *$//')
expect_depends() {
    local package=$1 versioned=${2:-} relation
    for relation in "${relations[@]}"; do
        if [ -n "$versioned" ]; then
            [[ $relation == "$package ("* ]] && return 0
        else
            [[ $relation == "$package" || $relation == "$package ("* ]] && return 0
        fi
    done
    fail "Depends lacks $package${versioned:+ with a version}: $depends"
}
expect_depends libqt6core6 versioned
expect_depends libqt6widgets6 versioned
# The programs draw pictures recorded at build time: no Qt Svg at run time.
[[ $(field Depends) != *libqt6svg6* ]] || fail "Depends names libqt6svg6: $(field Depends)"
expect_depends qt6-qpa-plugins
expect_depends fonts-liberation2
# The voice's engine and its Hungarian voice are recommended: the drill runs
# silent without them.
recommends="qt6-speech-speechd-plugin, qt6-wayland, speech-dispatcher-espeak-ng"
[ "$(field Recommends)" = "$recommends" ] || fail "Recommends: '$(field Recommends)', expected '$recommends'"

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
expect_path() {
    grep -qx "$1" <<<"$contents" || fail "not in the package: $1"
}
for program in talven talven-phrases talven-worksheet; do
    expect_path "./usr/bin/$program"
    expect_path "./usr/share/man/man1/$program.1.gz"
done
expect_path ./usr/share/doc/talven5/changelog.gz
expect_path "./usr/share/applications/$app_id.desktop"
expect_path "./usr/share/metainfo/$app_id.metainfo.xml"
expect_path ./usr/share/doc/talven5/copyright
expect_path "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
for size in $sizes; do
    expect_path "./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done

# Nothing but the programs, their manual pages and the desktop files: no
# headers, static libraries, build tools or files outside /usr.
strays=$(grep -v '/$' <<<"$contents" \
    | grep -Ev "^\./usr/(bin/talven(-phrases|-worksheet)?|share/man/man1/talven(-phrases|-worksheet)?\.1\.gz|share/(applications|metainfo|icons/hicolor|doc/talven5)/.*)$" || true)
[ -z "$strays" ] || fail "unexpected files in the package: $strays"

# Stripped programs: the debugging information goes to the -dbgsym package.
for program in talven talven-phrases talven-worksheet; do
    if grep -q '\.debug_info' <<<"$(LC_ALL=C readelf -S "$root/usr/bin/$program" 2>&1)"; then
        fail "usr/bin/$program still carries debugging information"
    fi
done

# The package's version is the one the programs report.
version=$(field Version)
for program in talven talven-phrases talven-worksheet; do
    reported=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
        "$root/usr/bin/$program" --version | head -n1)
    [ "$reported" = "$program (TALVEN 5) $version" ] \
        || fail "$program --version says '$reported'; the package is $version"
done

# The copyright file is machine-readable and states the terms the programs
# state: freeware, passed on without any change and free of charge.
copyright=$root/usr/share/doc/talven5/copyright
if [ -f "$copyright" ]; then
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" \
        || fail "copyright is not in the machine-readable format"
    terms=$(tr -s ' \n' '  ' <"$copyright")
    stated=$(env QT_QPA_PLATFORM=offscreen "$root/usr/bin/talven" --version | tail -n +2 | tr -s ' \n' '  ')
    for phrase in freeware "without any change and free of charge" "Copyright (C) 2026 the TALVEN team"; do
        grep -qF -- "$phrase" <<<"$stated" || fail "talven --version no longer says '$phrase'"
    done
    for phrase in freeware "without any change and free of charge" "Copyright: 2026 the TALVEN team"; do
        grep -qF -- "$phrase" <<<"$terms" || fail "copyright does not say '$phrase'"
    done
fi

# Built from a source package: the .dsc and the native tarball beside it.
[ -f "$dir/talven5_$version.dsc" ] || fail "no source package talven5_$version.dsc"

if [ "$failures" -ne 0 ]; then
    echo "$failures problem(s) in $deb" >&2
    exit 1
fi
echo "$(basename "$deb") is complete; Depends: $depends"
