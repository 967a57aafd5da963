#!/usr/bin/env bash
# Installs what is missing, builds the drill and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Everything, so that `cmake --install build` finds the icons and the
# other files it installs.
cmake --build build --parallel "$(nproc)"
exec ./build/src/app/talven
