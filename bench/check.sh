#!/usr/bin/env bash
# Benchmark of talven-phrases --check: every item the drill can ask, with
# either pronoun, answered right and in five wrong ways (check_input.cpp),
# marked in one run of the program; the whole process is timed by the wall
# clock, start to exit, over several runs after one unmeasured warm-up run.
# Prints the lines, the median and fastest time and the median lines per
# second; the goal is at least 100,000 lines per second.
#
#   check.sh [-n RUNS] CHECK_INPUT PHRASES
#
# Exit status: 0 goal met, 1 goal missed, 2 the benchmark could not run.
set -uo pipefail

runs=11
goal=100000

usage() {
    echo "usage: $0 [-n RUNS] CHECK_INPUT PHRASES" >&2
    exit 2
}
while getopts "n:h" opt; do
    case $opt in
        n) runs=$OPTARG ;;
        *) usage ;;
    esac
done
shift $((OPTIND - 1))
[ $# -eq 2 ] || usage
[[ $runs =~ ^[0-9]+$ ]] && [ "$runs" -ge 1 ] || usage
generator=$1
phrases=$2
for program in "$generator" "$phrases"; do
    [ -x "$program" ] || { echo "check.sh: not an executable: $program" >&2; exit 2; }
done

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
"$generator" > "$work/answers.tsv" || { echo "check.sh: the input could not be made" >&2; exit 2; }
lines=$(wc -l < "$work/answers.tsv")

run_once() {
    local start end
    start=$(date +%s%N)
    "$phrases" --check < "$work/answers.tsv" > "$work/marked.tsv" || return 1
    end=$(date +%s%N)
    echo $(( (end - start) / 1000 ))
}

run_once > /dev/null || { echo "check.sh: talven-phrases --check failed" >&2; exit 2; }
marked=$(wc -l < "$work/marked.tsv")
[ "$marked" -eq "$lines" ] || { echo "check.sh: $marked lines marked of $lines" >&2; exit 2; }
times=()
for ((i = 0; i < runs; i++)); do
    t=$(run_once) || { echo "check.sh: talven-phrases --check failed" >&2; exit 2; }
    times+=("$t")
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(echo "$sorted" | sed -n "$(( (runs + 1) / 2 ))p")
fastest=$(echo "$sorted" | head -n 1)
rate=$(( lines * 1000000 / median ))
printf 'lines: %d (%s rules named)\n' "$lines" "$(cut -f7 "$work/marked.tsv" | grep -c .)"
printf 'median: %d.%03d s, fastest: %d.%03d s over %d runs\n' \
    $((median / 1000000)) $(((median / 1000) % 1000)) $((fastest / 1000000)) $(((fastest / 1000) % 1000)) "$runs"
printf 'median rate: %d lines per second (goal: at least %d)\n' "$rate" "$goal"
[ "$rate" -ge "$goal" ]
