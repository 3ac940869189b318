#!/usr/bin/env bash
# Builds the core tests into build-sanitize/ with AddressSanitizer and UBSan and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELUNOR_SANITIZE=ON \
      -DVELUNOR_BUILD_BENCHMARKS=OFF
cmake --build build-sanitize --parallel "$(nproc)" --target core_tests
cd build-sanitize
QT_QPA_PLATFORM=offscreen ctest -L core --output-on-failure --parallel "$(nproc)"
