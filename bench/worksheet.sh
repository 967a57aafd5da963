#!/usr/bin/env bash
# Worksheet benchmark: how long talven-worksheet takes for a 100-item sheet
# with its answer key, beside talven-phrases printing the same 100 items as
# text, so that the cost of the PDF shows against the cost of the draws and
# the phrases alone; and for a class set of 30 different 25-item sheets,
# each with its example and its key, in one file.
#
#   worksheet.sh [-n RUNS] WORKSHEET PHRASES
#
# Each run uses its own seed (1, 2, ...), the same for both programs, and
# measures the whole process, start to exit, by the wall clock; one
# unmeasured warm-up run of each comes first. The medians, the slowest runs
# and the ratio worksheet / phrases are printed; the goals are a median well
# under a second for the sheet, taken here as at most 0.5 s, and under 2 s
# for the class set.
#
# Exit status: 0 goal met, 1 goal missed, 2 the benchmark could not run.
set -uo pipefail

runs=21
goal_ms=500
items=100
class_copies=30
class_goal_ms=2000

options=(n:runs:1)
programs=(worksheet phrases)
. "$(dirname "$0")/common.sh"
read_arguments "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Microseconds since the epoch, from bash's own clock: no process of its own.
now_us() { local t=${EPOCHREALTIME/./}; echo "$t"; }

# time_us SEED COMMAND...: runs the command once, prints its wall time.
time_us() {
    local start end
    start=$(now_us)
    "$@" >/dev/null 2>"$work/stderr" || { cat "$work/stderr" >&2; return 1; }
    end=$(now_us)
    echo $((end - start))
}

sheet() { "$worksheet" --items "$items" --seed "$1" -o "$work/sheet.pdf"; }
key() { "$phrases" --items "$items" --seed "$1"; }
class_set() { "$worksheet" --copies "$class_copies" --seed "$1" -o "$work/class.pdf"; }

time_us sheet 0 >/dev/null && time_us key 0 >/dev/null && time_us class_set 0 >/dev/null \
    || die "a program failed"

sheet_times=()
key_times=()
class_times=()
for ((run = 1; run <= runs; run++)); do
    t=$(time_us sheet "$run") || exit 2
    sheet_times+=("$t")
    t=$(time_us key "$run") || exit 2
    key_times+=("$t")
    t=$(time_us class_set "$((run * class_copies))") || exit 2
    class_times+=("$t")
done

ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }

sheet_median=$(median_time "${sheet_times[@]}")
key_median=$(median_time "${key_times[@]}")
pages=$(pdfinfo "$work/sheet.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
size=$(stat -c %s "$work/sheet.pdf")

echo "$items items, $runs runs each (whole process, wall clock)"
printf '  talven-worksheet (PDF with the answer key): median %s ms, slowest %s ms; %s pages, %s bytes\n' \
    "$(ms "$sheet_median")" "$(ms "$(slowest_time "${sheet_times[@]}")")" "${pages:-?}" "$size"
printf '  talven-phrases (the same items as text):    median %s ms, slowest %s ms\n' \
    "$(ms "$key_median")" "$(ms "$(slowest_time "${key_times[@]}")")"
awk -v s="$sheet_median" -v k="$key_median" 'BEGIN { printf "  ratio worksheet / phrases: %.1f\n", s / k }'
class_median=$(median_time "${class_times[@]}")
class_pages=$(pdfinfo "$work/class.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
class_size=$(stat -c %s "$work/class.pdf")
printf '  class set of %s sheets (25 items, example, key each): median %s ms, slowest %s ms; %s pages, %s bytes\n' \
    "$class_copies" "$(ms "$class_median")" "$(ms "$(slowest_time "${class_times[@]}")")" \
    "${class_pages:-?}" "$class_size"

status=0
if [ "$sheet_median" -le $((goal_ms * 1000)) ]; then
    echo "goal met: the sheet's median is at most $goal_ms ms"
else
    echo "goal missed: the sheet's median is above $goal_ms ms"
    status=1
fi
if [ "$class_median" -lt $((class_goal_ms * 1000)) ]; then
    echo "goal met: the class set's median is under $class_goal_ms ms"
else
    echo "goal missed: the class set's median is $class_goal_ms ms or more"
    status=1
fi
exit $status
