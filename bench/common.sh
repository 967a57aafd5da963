# Sourced by the benchmarks: their options, the programs they are given,
# their failures, and the figures they take from a list of times.
#
# Before calling read_arguments "$@" a benchmark sets each option's default
# and names what it takes:
#   options    one word an option, LETTER:VARIABLE:LEAST: n:runs:1 reads
#              -n RUNS, a whole number of at least 1, into runs
#   programs   the variables that take the programs named after the
#              options, in their order: check_input stands for CHECK_INPUT
# A call that does not fit prints the usage and exits 2, as does every
# failure to run (die) and a program that cannot be run; 1 is left for a
# missed goal.

usage() {
    local option letter variable words=()
    for option in "${options[@]}"; do
        IFS=: read -r letter variable _ <<<"$option"
        words+=("[-$letter ${variable^^}]")
    done
    echo "usage: $0 ${words[*]} ${programs[*]^^}" >&2
    exit 2
}

die() {
    echo "${0##*/}: $*" >&2
    exit 2
}

read_arguments() {
    local option letter variable least letters="" i
    for option in "${options[@]}"; do
        letters+="${option%%:*}:"
    done
    OPTIND=1
    while getopts "${letters}h" letter; do
        variable=
        for option in "${options[@]}"; do
            [ "${option%%:*}" = "$letter" ] && IFS=: read -r _ variable _ <<<"$option"
        done
        [ -n "$variable" ] || usage
        printf -v "$variable" '%s' "$OPTARG"
    done
    shift $((OPTIND - 1))
    [ $# -eq ${#programs[@]} ] || usage
    for option in "${options[@]}"; do
        IFS=: read -r _ variable least <<<"$option"
        [[ ${!variable} =~ ^[0-9]+$ ]] && [ "${!variable}" -ge "$least" ] || usage
    done
    local given=("$@")
    for ((i = 0; i < $#; i++)); do
        printf -v "${programs[i]}" '%s' "${given[i]}"
    done
    for variable in "${programs[@]}"; do
        [ -x "${!variable}" ] || die "not an executable: ${!variable}"
    done
}

# Of times in whole microseconds: the middle one (the lower of the two in
# the middle of an even count), the least and the largest.
median_time() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
fastest_time() { printf '%s\n' "$@" | sort -n | head -n 1; }
slowest_time() { printf '%s\n' "$@" | sort -n | tail -n 1; }

# The median of numbers on standard input, one a line (the mean of the two
# in the middle of an even count).
median() {
    sort -g | awk '{ v[NR] = $1 }
        END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# How far a ratio of medians can be trusted. Standard input holds pairs, one
# a line: a time of the program measured and the time of its yardstick taken
# next to it. Prints the 2.5th and 97.5th percentiles of the ratio of the
# medians over 2000 resamplings of the pairs (drawn with replacement), from
# a fixed seed.
ratio_interval() {
    awk 'function sort(a, n,    i, j, t) {
             for (i = 2; i <= n; i++) {
                 t = a[i]
                 for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]
                 a[j + 1] = t
             }
         }
         function median(a, n) {
             sort(a, n)
             return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
         }
         { d[NR] = $1; m[NR] = $2 }
         END {
             srand(5)
             for (b = 1; b <= 2000; b++) {
                 for (i = 1; i <= NR; i++) {
                     k = int(rand() * NR) + 1
                     sd[i] = d[k]
                     sm[i] = m[k]
                 }
                 r[b] = median(sd, NR) / median(sm, NR)
             }
             sort(r, 2000)
             print r[50], r[1951]
         }'
}

# Ends a process the benchmark started: TERM, then KILL after five seconds.
stop_process() {
    local pid=$1 i
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null || return 0
    for ((i = 0; i < 50; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}
