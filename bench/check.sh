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

options=(n:runs:1)
programs=(check_input phrases)
. "$(dirname "$0")/common.sh"
read_arguments "$@"

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
"$check_input" > "$work/answers.tsv" || die "the input could not be made"
lines=$(wc -l < "$work/answers.tsv")

run_once() {
    local start end
    start=$(date +%s%N)
    "$phrases" --check < "$work/answers.tsv" > "$work/marked.tsv" || return 1
    end=$(date +%s%N)
    echo $(( (end - start) / 1000 ))
}

run_once > /dev/null || die "talven-phrases --check failed"
marked=$(wc -l < "$work/marked.tsv")
[ "$marked" -eq "$lines" ] || die "$marked lines marked of $lines"
times=()
for ((i = 0; i < runs; i++)); do
    t=$(run_once) || die "talven-phrases --check failed"
    times+=("$t")
done
median=$(median_time "${times[@]}")
fastest=$(fastest_time "${times[@]}")
rate=$(( lines * 1000000 / median ))
printf 'lines: %d (%s rules named)\n' "$lines" "$(cut -f7 "$work/marked.tsv" | grep -c .)"
printf 'median: %d.%03d s, fastest: %d.%03d s over %d runs\n' \
    $((median / 1000000)) $(((median / 1000) % 1000)) $((fastest / 1000000)) $(((fastest / 1000) % 1000)) "$runs"
printf 'median rate: %d lines per second (goal: at least %d)\n' "$rate" "$goal"
[ "$rate" -ge "$goal" ]
