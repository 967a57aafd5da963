#!/usr/bin/env bash
# Builds the Debian package with CPack into a scratch folder and runs
# Debian's package checker on it; any error or warning fails. Notes of the
# informational level are shown but pass.
#
#   check_lintian.sh <cpack> <CPackConfig.cmake> <scratch dir> <lintian>
set -euo pipefail

cpack=$1 config=$2 scratch=$3 lintian=$4

rm -rf "$scratch"
mkdir -p "$scratch"
if ! "$cpack" --config "$config" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack" >&2
    exit 1
fi
shopt -s nullglob
debs=("$scratch"/talven5_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
    echo "FAIL: expected one talven5_*.deb in $scratch, found ${#debs[@]}" >&2
    exit 1
fi

# lintian says "running with root privileges is not recommended" when run
# as root; that line is no finding.
status=0
"$lintian" --fail-on error,warning --display-info "${debs[0]}" >"$scratch/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges is not recommended' "$scratch/lintian.log" || true
if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian found errors or warnings in $(basename "${debs[0]}")" >&2
    exit 1
fi
echo "lintian: no error and no warning in $(basename "${debs[0]}")"
rm -rf "$scratch"
