#!/usr/bin/env bash
# Fails when a C++ source of the project is not laid out as .clang-format
# says. Fix with: clang-format -i <file>...
#
# usage: check_format.sh [source folder]
# Exit code 77 (skipped) when clang-format is not installed.
set -euo pipefail

src=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$src"

format=
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null 2>&1; then
        format=$candidate
        break
    fi
done
if [ -z "$format" ]; then
    echo "SKIP: clang-format is not installed"
    exit 77
fi

# The files under version control, or in a tree without Git the sources of
# the project's own folders; nothing a build has generated.
files=()
if [ -e .git ] && command -v git >/dev/null 2>&1; then
    while IFS= read -r file; do
        [ -f "$file" ] && files+=("$file")
    done < <(git ls-files -- '*.cpp' '*.h')
else
    while IFS= read -r file; do
        files+=("$file")
    done < <(find src tests tools bench packaging -type f \( -name '*.cpp' -o -name '*.h' \) \
                 -not -path '*_autogen/*' -not -path '*/CMakeFiles/*' 2>/dev/null | sort)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "no C++ sources found in $src" >&2
    exit 1
fi

echo "$("$format" --version | head -n 1); ${#files[@]} files"
if ! "$format" --dry-run --Werror "${files[@]}"; then
    echo "Not formatted as .clang-format says; run: $format -i <file>..." >&2
    exit 1
fi
