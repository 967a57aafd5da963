#!/usr/bin/env bash
# The answer key against its checked-in copy: every line the tool prints,
# in order, as the file holds it. A change shows as a diff; when the change
# is meant, remake the files with `cmake --build build --target answer-key`
# and commit them with it.
#
# usage: answer_key.sh <talven-phrases> <key file> [option of talven-phrases]
set -u
tool=$1
expected=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

run="talven-phrases${*:+ $*}"
"$tool" "$@" >"$work/key" || fail "$run exited with $?"

# What teachers' scripts read: the header, and seven tab-separated columns
# on every line, the last one naming the accepted variants.
[ "$(head -n1 "$work/key")" = "$(printf 'noun\trelation\tnumber\tpronoun\tshown\tanswer\tvariants')" ] \
    || fail "header: $(head -n1 "$work/key")"
bad=$(awk -F'\t' 'NF != 7 {print NR": "$0; exit}' "$work/key")
[ -z "$bad" ] || fail "not seven columns at line $bad"

if ! diff -u --label "$expected" --label "$run" "$expected" "$work/key" >"$work/diff"; then
    head -n 200 "$work/diff"
    lines=$(wc -l <"$work/diff")
    [ "$lines" -le 200 ] || echo "... ($lines lines of diff in all)"
    fail "$run differs from $expected; if the change is meant:" \
        "cmake --build <build> --target answer-key"
fi
echo PASS
