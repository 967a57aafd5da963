#!/usr/bin/env bash
# Runs Debian's package checker on what build_debian.sh made: the .changes,
# and with it the source package and every binary package. Any error or
# warning fails, and so does any sign of a missing hardening feature
# (hardening-no-*), which lintian reports as information only. Other notes
# of the informational level are shown but pass.
#
#   check_lintian.sh <package dir> <lintian>
set -euo pipefail

dir=$1 lintian=$2

shopt -s nullglob
changes=("$dir"/talven5_*.changes)
shopt -u nullglob
[ ${#changes[@]} -eq 1 ] || { echo "FAIL: expected one talven5_*.changes in $dir, found ${#changes[@]}" >&2; exit 1; }

# lintian says "running with root privileges is not recommended" when run
# as root; that line is no finding.
status=0
"$lintian" --info --display-info --fail-on error,warning "${changes[0]}" >"$dir/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges is not recommended' "$dir/lintian.log" || true
if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian found errors or warnings in $(basename "${changes[0]}")" >&2
    exit 1
fi
if grep -q '^[EWI]: .*hardening-no-' "$dir/lintian.log"; then
    echo "FAIL: lintian finds a program built without a hardening feature" >&2
    exit 1
fi
echo "lintian: no error, no warning and no missing hardening in $(basename "${changes[0]}")"
