#!/usr/bin/env bash
# Start-up work that the machine's load does not change: the instructions
# (callgrind) each program runs from its start to the end of its first paint,
# and the memory the wizard and the plain QWizard take on while the probe walks
# them to their last page.  Figures to compare across a shared machine; see
# bench/README.md.
#
#   bench/instructions.sh [-n RUNS]   (or RUNS=N bench/instructions.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-1}
while [ $# -gt 0 ]; do
    case "$1" in
    -n | --runs) runs=$2; shift 2 ;;
    -h | --help) sed -n '2,8p' "$0"; exit 0 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "RUNS must be a positive number" >&2; exit 2; }

bench_packages=(valgrind)
source bench/common.sh

# The first paint ends when the repaint manager has painted the window and
# flushed it to the X server: callgrind dumps its counts as that call returns,
# and the first dump holds everything from the process's start.
counter_pid=
stop_counter() {
    if [ -n "$counter_pid" ]; then kill -KILL "$counter_pid" 2>/dev/null; wait "$counter_pid" 2>/dev/null || true; fi
    counter_pid=
}
trap 'stop_counter; cleanup' EXIT

# count NAME PROGRAM: appends the instructions to the first paint to $tmp/NAME.count
count() {
    local name=$1 program=$2 out=$tmp/callgrind.$1 dump=
    rm -f "$out".*
    "${run_env[@]}" XDG_CONFIG_HOME="$tmp/config-$name" valgrind --tool=callgrind \
        --dump-after='QWidgetRepaintManager::paintAndFlush*' --callgrind-out-file="$out.%p" \
        "$program" >"$tmp/valgrind.log" 2>&1 &
    counter_pid=$!
    for _ in $(seq 1200); do
        dump=$(ls "$out".*.1 2>/dev/null | head -n1 || true)
        # The dump is complete once its totals line is written.
        [ -n "$dump" ] && grep -q '^totals:' "$dump" && break
        dump=
        kill -0 "$counter_pid" 2>/dev/null || break
        sleep 0.1
    done
    stop_counter
    [ -n "$dump" ] || { echo "No paint was counted for $name:" >&2; tail "$tmp/valgrind.log" >&2; exit 1; }
    sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$dump" >>"$tmp/$name.count"
}

# A copy of the wizard in a folder of its own, so that nothing is started beside it.
mkdir "$tmp/wizard"
cp "$wizard_bin" "$tmp/wizard/"
declare -A program=([wizard]=$tmp/wizard/VantorelWizard [label]=$PWD/build/bench-tools/bench-label
                    [qwizard]=$PWD/build/bench-tools/bench-qwizard [empty]=$PWD/build/bench-tools/bench-empty)
names=(wizard label qwizard empty)
declare -A title=([wizard]="VantorelWizard" [label]="one-label window" [qwizard]="plain QWizard"
                  [empty]="empty window")

echo "Counting on $display, $runs run(s) each (callgrind runs a program about 50 times slower) ..."
for i in $(seq "$runs"); do
    for name in "${names[@]}"; do count "$name" "${program[$name]}"; printf '.'; done
done
echo

# The walk: the peak memory half a second after the first paint, and again
# on the last page, just before the click that ends the program.  The
# QWizard's Next (Finish on its last page) lies elsewhere than the wizard's.
declare -A button=([wizard]=567,506 [qwizard]=506,506)
declare -A window_title=([wizard]="Vantorel Wizard" [qwizard]="Bench QWizard")
walk() {
    local name=$1 dir
    dir=$(mktemp -d "$tmp/walk.XXXX")
    DISPLAY=$display "$probe" start --title "${window_title[$name]}" -- "${run_env[@]}" \
        XDG_CONFIG_HOME="$dir/config" "${program[$name]}" >"$tmp/out"
    local at_start
    at_start=$(sed -n 's/.*hwm_kb=\([0-9]*\).*/\1/p' "$tmp/out")
    DISPLAY=$display "$probe" finish --title "${window_title[$name]}" --button "${button[$name]}" -- \
        "${run_env[@]}" XDG_CONFIG_HOME="$dir/config" "${program[$name]}" >"$tmp/out"
    grep -q 'status=0' "$tmp/out" || { echo "The walk of $name did not end well: $(cat "$tmp/out")" >&2; exit 1; }
    echo "$at_start $(sed -n 's/.*hwm_kb=\([0-9]*\).*/\1/p' "$tmp/out")" >>"$tmp/$name.walk"
    rm -rf "$dir"
}
echo "Walking to the last page, 3 runs each ..."
for i in 1 2 3; do
    for name in wizard qwizard; do walk "$name"; printf '.'; done
done
echo

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
count_of() { median <"$tmp/$1.count"; }
# VmHWM is in KiB; the figures are in MB of 10^6 bytes.
walk_of() { awk -v c="$2" '{ print $c * 1.024 / 1000 }' "$tmp/$1.walk" | median; }
growth_of() { awk '{ print ($2 - $1) * 1.024 / 1000 }' "$tmp/$1.walk" | median; }

echo
echo "Instructions from the start to the end of the first paint (millions; callgrind, $runs run(s), median):"
w=$(count_of wizard)
for name in "${names[@]}"; do
    printf '  %-18s %8.1f   wizard / this %.2fx\n' "${title[$name]}" "$(awk -v v="$(count_of "$name")" 'BEGIN { print v / 1e6 }')" \
        "$(awk -v a="$w" -v b="$(count_of "$name")" 'BEGIN { print a / b }')"
done
echo
echo "Peak memory VmHWM (MB), median of 3 walks:"
printf '  %-18s %10s %16s %8s\n' "" "at start" "on the last page" growth
for name in wizard qwizard; do
    printf '  %-18s %10.1f %16.1f %+8.1f\n' "${title[$name]}" "$(walk_of "$name" 1)" "$(walk_of "$name" 2)" \
        "$(growth_of "$name")"
done
echo
ratio=$(awk -v a="$w" -v b="$(count_of label)" 'BEGIN { printf "%.2f", a / b }')
above=$(awk -v a="$(growth_of wizard)" -v b="$(growth_of qwizard)" 'BEGIN { printf "%+.1f", a - b }')
printf '%-52s %-10s %-10s %s\n' target measured limit ""
printf '%-52s %-10s %-10s %s\n' "first paint instructions, wizard / one-label window" "${ratio}x" "<= 1.10x" \
    "$(awk -v v="$ratio" 'BEGIN { print (v <= 1.10) ? "met" : "MISSED" }')"
printf '%-52s %-10s %-10s %s\n' "walk's growth, wizard - plain QWizard" "$above MB" "<= +1.0 MB" \
    "$(awk -v v="$above" 'BEGIN { print (v <= 1.0) ? "met" : "MISSED" }')"
