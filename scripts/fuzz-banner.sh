#!/usr/bin/env bash
# Builds the banner reader's fuzz target with clang, runs it on the seed
# corpus, then fuzzes it for a bounded time (seconds, default 30, at most 60).
# A crash, a leak, an input that takes over 30 s, or one allocation past the
# reader's 64 MB cap fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
[ "$seconds" -le 60 ] || seconds=60

cmake -S fuzz -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# libFuzzer stops at an allocation of the limit itself, and a frame of the
# largest size allowed takes exactly the 64 MB of the cap: the limit lies 1 MB
# above it.
limits=(-malloc_limit_mb=65 -rss_limit_mb=2048 -timeout=30 -artifact_prefix=build/fuzz/)

# Every seed once, then new inputs grown from them in a scratch folder, so
# the committed corpus stays as it is.
build/fuzz/bannerfuzzer "${limits[@]}" fuzz/corpus/*
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build/fuzz/bannerfuzzer "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 "$scratch" fuzz/corpus
