#!/usr/bin/env bash
# Configures and builds everything into build/ (Release with debug information).
# Extra CMake arguments may be given in VELUNOR_CMAKE_ARGS, e.g. "-DVELUNOR_WERROR=ON".
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck disable=SC2086 # the extra arguments are split on spaces on purpose
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${VELUNOR_CMAKE_ARGS:-}
cmake --build build --parallel "$(nproc)"
