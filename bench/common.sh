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
