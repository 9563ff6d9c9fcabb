#!/usr/bin/env bash
# Installs what is missing, builds with every warning treated as an error,
# runs every test through ctest, fuzzes the banner reader for half a minute,
# then runs the unit and widget tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh test
jobs=$(nproc)

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVANTOREL_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/test -j"$jobs"
(cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300)

# The banner reader on its seed corpus, then on inputs grown from it.
scripts/fuzz-banner.sh 30

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVANTOREL_WARNINGS_AS_ERRORS=ON -DVANTOREL_SANITIZE=ON \
    >/dev/null
cmake --build build/sanitize -j"$jobs"
# Any report fails the test that caused it.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build/sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 --label-exclude e2e)
