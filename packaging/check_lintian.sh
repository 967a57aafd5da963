#!/usr/bin/env bash
# Builds the Debian package with CPack into a scratch folder and runs
# Debian's package checker on it; any error or warning fails. Notes of the
# informational level are shown but pass.
#
#   check_lintian.sh <cpack> <CPackConfig.cmake> <scratch dir> <lintian>
set -euo pipefail

cpack=$1 config=$2 scratch=$3 lintian=$4

. "$(dirname "$0")/build_deb.sh"
build_deb "$cpack" "$config" "$scratch"

# lintian says "running with root privileges is not recommended" when run
# as root; that line is no finding.
status=0
"$lintian" --fail-on error,warning --display-info "$deb" >"$scratch/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges is not recommended' "$scratch/lintian.log" || true
if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian found errors or warnings in $(basename "$deb")" >&2
    exit 1
fi
echo "lintian: no error and no warning in $(basename "$deb")"
rm -rf "$scratch"
