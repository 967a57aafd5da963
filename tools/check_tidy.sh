#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every .cpp file of the
# project that the build compiles, and fails on any finding. It reads the
# compile commands the build exports, so it runs after the build (and its
# generated moc files) is complete.
#
# usage: check_tidy.sh <source folder> <build folder>
# Exit code 77 (skipped) when clang-tidy is not installed.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: check_tidy.sh <source folder> <build folder>" >&2
    exit 2
fi
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)

tidy=
for candidate in clang-tidy-14 clang-tidy; do
    if command -v "$candidate" >/dev/null 2>&1; then
        tidy=$candidate
        break
    fi
done
if [ -z "$tidy" ]; then
    echo "SKIP: clang-tidy is not installed"
    exit 77
fi

database=$build/compile_commands.json
if [ ! -f "$database" ]; then
    echo "$database is missing: configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
    exit 1
fi

# The compiled sources of the source tree, less what the build generated
# (moc and resource files under the build folder or an _autogen folder);
# under Git, only the files it tracks.
tracked=
if [ -e "$src/.git" ] && command -v git >/dev/null 2>&1; then
    tracked=$(git -C "$src" ls-files -- '*.cpp')
fi
files=()
while IFS= read -r file; do
    case $file in
    "$build"/* | *_autogen/* | */CMakeFiles/*) continue ;;
    "$src"/*.cpp) ;;
    *) continue ;;
    esac
    if [ -n "$tracked" ] && ! grep -qxF "${file#"$src"/}" <<<"$tracked"; then
        continue
    fi
    files+=("$file")
done < <(sed -n 's/^[[:space:]]*"file": "\(.*\)",\{0,1\}$/\1/p' "$database" | sort -u)
if [ ${#files[@]} -eq 0 ]; then
    echo "no project sources in $database" >&2
    exit 1
fi

jobs=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)
echo "$("$tidy" --version | grep -m 1 -i version | sed 's/^ *//'); ${#files[@]} files, $jobs at a time"

# One clang-tidy per file, several at once; xargs fails when any of them
# does. "N warnings generated" counts only the findings the configuration
# hides, so it is left out of the report.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\0' "${files[@]}" \
    | xargs -0 -n 1 -P "$jobs" "$tidy" -p "$build" --quiet --warnings-as-errors='*' \
        >"$log" 2>&1 \
    || status=$?
grep -vE '^[0-9]+ (warning|error)s? (generated|treated as errors)\.$' "$log" || true
if [ "$status" -ne 0 ]; then
    echo "clang-tidy found problems (see above); fix them, or silence a wrong" \
         "finding with NOLINT(check) and its reason" >&2
    exit 1
fi
echo "no findings"
