#!/usr/bin/env bash
# The packaged programs against devscripts' hardening-check: position
# independent, stack protector, fortified libc calls, full RELRO and
# immediate binding, and on x86 the control-flow marks of Intel CET.
#
#   check_hardening.sh <hardening-check> <program>...
#
# The linker marks a program for CET only when every object it links has
# the mark, the C library's start files included. Where the system's start
# file lacks it (Debian 12's do: no program built there is marked), the mark
# is out of reach and its check is left out; the compiler's part is then
# checked directly: the programs' functions begin with the landing
# instruction (endbr64) that -fcf-protection puts there; a program built
# without it has only the handful that come with the compiler's own start
# files.
set -euo pipefail

hardening_check=$1
shift

options=()
case $(dpkg --print-architecture) in
    amd64)
        start_file=$(${CC:-gcc} -print-file-name=Scrt1.o)
        if ! grep -q 'x86 feature: .*IBT' <<<"$(LC_ALL=C readelf -n "$start_file" 2>&1)"; then
            echo "note: $start_file has no CET mark, so no program linked here can have it;"
            echo "      checking for the compiler's landing instructions instead"
            options+=(--nocfprotection)
            for program in "$@"; do
                count=$(objdump -d --no-show-raw-insn "$program" | grep -c 'endbr64' || true)
                if [ "$count" -lt 100 ]; then
                    echo "FAIL: $program has $count endbr64 instructions: not built with -fcf-protection"
                    exit 1
                fi
                echo "$(basename "$program"): $count endbr64 landing instructions"
            done
        fi
        ;;
esac

"$hardening_check" "${options[@]}" "$@"
