#!/usr/bin/env bash
# Installs what is missing, builds with every warning treated as an error,
# and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh test
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVANTOREL_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/test -j"$(nproc)"
cd build/test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 120
