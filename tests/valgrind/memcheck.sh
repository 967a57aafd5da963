#!/usr/bin/env bash
# Runs a program under Valgrind's memcheck and fails on any invalid read or
# write, any use of uninitialised memory and any definite leak; what the
# platform's libraries keep for the whole process is listed in qt.supp.
#
# usage: memcheck.sh <suppressions> <program> [arguments...]
# Exit code 77 (skipped) when Valgrind is not installed, or when the
# program is built with a sanitizer, which Valgrind cannot run.
set -u

suppressions=$1
program=$2
shift 2

if ! command -v valgrind >/dev/null 2>&1; then
    echo "SKIP: valgrind is not installed"
    exit 77
fi
if ldd "$program" 2>/dev/null | grep -q -E 'lib(asan|tsan|ubsan)'; then
    echo "SKIP: $program is built with a sanitizer"
    exit 77
fi

exec valgrind --tool=memcheck --error-exitcode=1 --errors-for-leak-kinds=definite \
    --leak-check=full --num-callers=40 --suppressions="$suppressions" \
    "$program" "$@"
