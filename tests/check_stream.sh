#!/usr/bin/env bash
# talven-phrases --check as a stream, one case per run:
#   line-by-line  answers sent one line at a time each get their result
#                 before the input ends, as a teacher typing them expects;
#   long-line     a malformed line of 64 MiB is told in an address space
#                 of 200 MiB, the program's own 50 or so included: the
#                 reader keeps the line and little more, not copies of it;
#                 and a 64 MiB line whose answer is right once its blanks
#                 are collapsed is marked right.
# A read with a timeout guards against a hang; nothing is timed.
#
# usage: check_stream.sh <talven-phrases> <case> [sanitized]
# With "sanitized" (an AddressSanitizer build, which needs terabytes of
# address space to start) long-line is skipped.
set -u
tool=$1
case_name=$2
sanitized=${3-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL ($case_name): $*"; exit 1; }

# What a hung program gets before the case fails; far more than a result takes.
guard=120

case $case_name in
line-by-line)
    coproc CHECK { "$tool" --check 2>"$work/err"; }
    in=${CHECK[1]}
    out=${CHECK[0]}
    printf '8\t0\t1\tez\tebben a szobában\n' >&"$in"
    IFS= read -r -t "$guard" first <&"$out" || fail "no result for the first line before the input ended"
    [ "$first" = "$(printf '8\t0\t1\tez\tebben a szobában\tright\t\t')" ] || fail "first result: $first"
    # A malformed line between them is told at once too, and holds nothing up.
    printf '8\t0\t1\n8\t0\t1\tez\tebben a szobaban\n' >&"$in"
    IFS= read -r -t "$guard" second <&"$out" || fail "no result for the third line before the input ended"
    case $second in
    *$'\twrong\tlengthening\t'*) ;;
    *) fail "third result: $second" ;;
    esac
    grep -q '^talven-phrases: line 2: 3 tab-separated fields' "$work/err" || fail "line 2 not reported: $(cat "$work/err")"
    exec {in}>&-
    wait "$CHECK_PID"
    status=$?
    [ "$status" -eq 2 ] || fail "status $status after the input ended, expected 2"
    ;;
long-line)
    if [ "$sanitized" = sanitized ]; then
        echo "SKIP: AddressSanitizer cannot start in a bounded address space"
        exit 77
    fi
    size=$((64 * 1024 * 1024))
    limit=$((200 * 1024 * 1024))
    long() { head -c "$size" /dev/zero | tr '\0' "$1"; }
    { long x; echo; } >"$work/malformed"
    { printf '8\t0\t1\tez\tebben'; long ' '; printf 'a szobában\n'; } >"$work/blanks"
    timeout "$guard" prlimit --as="$limit" "$tool" --check <"$work/malformed" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 2 ] || fail "malformed line: status $status, expected 2: $(head -c 300 "$work/err")"
    [ ! -s "$work/out" ] || fail "malformed line: a result was written"
    grep -q '^talven-phrases: line 1: 1 tab-separated fields' "$work/err" || fail "malformed line: $(head -c 300 "$work/err")"
    # A line that long, read across a thousand reads, comes out whole: its
    # answer is right. The diagnosis takes copies of the answer as text of
    # its own, so the room given is wider.
    timeout "$guard" prlimit --as=$((limit * 5)) "$tool" --check <"$work/blanks" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 0 ] || fail "long answer: status $status, expected 0: $(head -c 300 "$work/err")"
    [ "$(cut -f6 "$work/out")" = right ] || fail "long answer: not marked right"
    ;;
*)
    fail "unknown case"
    ;;
esac
echo PASS
