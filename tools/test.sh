#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless:
# first the normal build, then the whole suite once more in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)

echo "== the Windows build (Qt for Windows is built once and kept in build-windows/)"
JOBS=$jobs bash tools/windows/build.sh

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --timeout 900 --parallel "$jobs"

echo "== build and test with sanitizers"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVEN_SANITIZE=ON >/dev/null
cmake --build build-sanitize --parallel "$jobs"
# speech-dispatcher's client library reads its list of voices (thousands of
# lines) with strstr from each line to the end of the list: with ASan's
# checking strstr that takes minutes, so the plain one is used.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:intercept_strstr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
# Valgrind cannot run sanitized programs, and neither the static checks nor
# the Debian package (built from the sources on its own) nor the Windows
# build depend on how the Linux programs are built: all ran above.
ctest --test-dir build-sanitize --output-on-failure --timeout 900 --parallel "$jobs" \
  --label-exclude 'memcheck|static|package|windows'
