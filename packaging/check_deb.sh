#!/usr/bin/env bash
# Builds the Debian package with CPack into a scratch folder and reads it
# back: its control fields, its dependencies and the files it carries.
#
#   check_deb.sh <cpack> <CPackConfig.cmake> <scratch dir> <app id> "<sizes>"
set -euo pipefail

cpack=$1 config=$2 scratch=$3 app_id=$4 sizes=$5

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

. "$(dirname "$0")/build_deb.sh"
build_deb "$cpack" "$config" "$scratch"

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

# Depends: the Qt libraries found by dpkg-shlibdeps, which carry a version,
# and the run-time pieces named by hand.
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
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: '$(field Recommends)', expected 'qt6-wayland'"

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

# Stripped programs: the debugging information of the build stays behind.
mkdir -p "$scratch/unpacked"
dpkg-deb -x "$deb" "$scratch/unpacked"
for program in talven talven-phrases talven-worksheet; do
    if LC_ALL=C readelf -S "$scratch/unpacked/usr/bin/$program" 2>/dev/null | grep -q '\.debug_info'; then
        fail "usr/bin/$program still carries debugging information"
    fi
done

if [ "$failures" -ne 0 ]; then
    echo "$failures problem(s) in $deb" >&2
    exit 1
fi
echo "$(basename "$deb") is complete; Depends: $depends"
rm -rf "$scratch"
