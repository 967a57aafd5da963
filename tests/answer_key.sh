#!/usr/bin/env bash
# The answer key as a whole: seven tab-separated columns on every line, the
# last one naming the accepted variants; and the first six columns of every
# row exactly as they were when the variants column came in, but for the
# eight singular "on" rows of the nouns that drop a vowel (tükrön, termen),
# which were wrong before and are checked here in their right form, and the
# singular rows of between, to between and from between (13, 21, 28), which
# are not Hungarian and have been left out since.
#
# usage: answer_key.sh <talven-phrases>
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$tool" >"$work/key" || fail "talven-phrases exited with $?"

[ "$(head -n1 "$work/key")" = "$(printf 'noun\trelation\tnumber\tpronoun\tshown\tanswer\tvariants')" ] \
    || fail "header: $(head -n1 "$work/key")"
bad=$(awk -F'\t' 'NF != 7 {print NR": "$0; exit}' "$work/key")
[ -z "$bad" ] || fail "not seven columns at line $bad"

# Rows 9, 10, 19 and 36 with relation 1 in the singular.
vowel_dropping='^(9|10|19|36)\t1\t1\t'
expected=$(printf '%s\n' \
    $'9\t1\t1\tez\ttanterem\tezen a tantermen' \
    $'9\t1\t1\taz\ttanterem\tazon a tantermen' \
    $'10\t1\t1\tez\tterem\tezen a termen' \
    $'10\t1\t1\taz\tterem\tazon a termen' \
    $'19\t1\t1\tez\tétterem\tezen az éttermen' \
    $'19\t1\t1\taz\tétterem\tazon az éttermen' \
    $'36\t1\t1\tez\ttükör\tezen a tükrön' \
    $'36\t1\t1\taz\ttükör\tazon a tükrön')
actual=$(cut -f1-6 "$work/key" | grep -P "$vowel_dropping")
[ "$actual" = "$expected" ] || fail "the vowel-dropping rows:"$'\n'"$actual"

# No phrase with a single noun between things.
single_between=$(grep -m1 -P '^[0-9]+\t(13|21|28)\t1\t' "$work/key")
[ -z "$single_between" ] || fail "a singular row of 13, 21 or 28: $single_between"

# Every other row, header included, as it stood: its SHA-256.
digest=$(cut -f1-6 "$work/key" | grep -v -P "$vowel_dropping" | sha256sum | cut -d' ' -f1)
[ "$digest" = a9b57716253a6cf632c4b3e27c3e5e6a9506f0793e44fb1fb8fbfc4978b7c963 ] \
    || fail "the first six columns changed outside the vowel-dropping rows (SHA-256 $digest)"
echo PASS
