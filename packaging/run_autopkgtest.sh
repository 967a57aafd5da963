#!/usr/bin/env bash
# Runs the package's as-installed tests (debian/tests/control) the way
# autopkgtest runs them, but on the package unpacked by build_debian.sh
# rather than installed: each test runs from the source tree with the
# unpacked usr/bin first in PATH, a scratch AUTOPKGTEST_TMP, and fails on a
# non-zero status or, unless it has allow-stderr, on output to standard
# error. The packages a test depends on besides the package itself must be
# installed (tools/setup.sh installs them).
#
#   run_autopkgtest.sh <package dir>
set -uo pipefail

dir=$(cd "$1" && pwd)
root=$dir/root
shopt -s nullglob
trees=("$dir"/talven5-*/)
shopt -u nullglob
[ ${#trees[@]} -eq 1 ] || { echo "FAIL: expected one source tree in $dir"; exit 1; }
tree=${trees[0]%/}
control=$tree/debian/tests/control
[ -f "$control" ] || { echo "FAIL: no $control"; exit 1; }

failures=0
ran=0

# One stanza of the control file at a time; continuation lines are folded.
run_stanza() {
    local tests=$1 depends=$2 restrictions=$3 allow_stderr=0 r d name
    [ -n "$tests" ] || return 0
    for r in ${restrictions//,/ }; do
        case $r in
            allow-stderr) allow_stderr=1 ;;
            superficial) ;;
            *) echo "FAIL: restriction '$r' cannot be met on an unpacked package"; failures=$((failures + 1)); return ;;
        esac
    done
    # Package names only: versions and alternatives are not weighed here.
    depends=$(sed 's/([^)]*)//g; s/|[^,]*//g' <<<"$depends")
    for d in ${depends//,/ }; do
        [ "$d" = @ ] && continue
        if ! dpkg-query -W -f='${Status}' "$d" 2>/dev/null | grep -q 'install ok installed'; then
            echo "FAIL: the tests $tests need $d, which is not installed"
            failures=$((failures + 1))
            return
        fi
    done
    for name in ${tests//,/ }; do
        local tmp status=0
        tmp=$(mktemp -d "$dir/autopkgtest-$name.XXXXXX")
        mkdir "$tmp/tmp" "$tmp/artifacts"
        echo "== $name"
        (cd "$tree" && env PATH="$root/usr/bin:$PATH" AUTOPKGTEST_TMP="$tmp/tmp" \
            AUTOPKGTEST_ARTIFACTS="$tmp/artifacts" "debian/tests/$name") \
            2>"$tmp/stderr" || status=$?
        ran=$((ran + 1))
        if [ "$status" -ne 0 ]; then
            cat "$tmp/stderr"
            echo "FAIL: $name exited with status $status"
            failures=$((failures + 1))
        elif [ "$allow_stderr" -eq 0 ] && [ -s "$tmp/stderr" ]; then
            cat "$tmp/stderr"
            echo "FAIL: $name wrote to standard error"
            failures=$((failures + 1))
        else
            echo "$name: PASS"
            rm -rf "$tmp"
        fi
    done
}

tests= depends= restrictions= key=
while IFS= read -r line || [ -n "$line" ]; do
    if [ -z "${line//[[:space:]]/}" ]; then
        run_stanza "$tests" "$depends" "$restrictions"
        tests= depends= restrictions= key=
        continue
    fi
    case $line in
        '#'*) continue ;;
        [[:space:]]*) value=$line ;;
        *:*) key=${line%%:*} value=${line#*:} ;;
        *) echo "FAIL: cannot read '$line' in $control"; exit 1 ;;
    esac
    case ${key,,} in
        tests) tests+=" $value" ;;
        depends) depends+=" $value" ;;
        restrictions) restrictions+=" $value" ;;
        '') ;;
        *) echo "FAIL: field '$key' of $control is not understood here"; exit 1 ;;
    esac
done <"$control"
run_stanza "$tests" "$depends" "$restrictions"

if [ "$ran" -eq 0 ]; then
    echo "FAIL: no test in $control"
    exit 1
fi
if [ "$failures" -ne 0 ]; then
    echo "$failures of the package's tests failed"
    exit 1
fi
echo "all $ran of the package's tests passed on the unpacked package"
