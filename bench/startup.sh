#!/usr/bin/env bash
# Start-up benchmark of the wizard against an empty Qt window of the same size,
# both on one private Xvfb display.  See bench/README.md.
#
#   bench/startup.sh [-n RUNS]        (or RUNS=N bench/startup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-10}
while [ $# -gt 0 ]; do
    case "$1" in
    -n | --runs) runs=$2; shift 2 ;;
    -h | --help) sed -n '2,5p' "$0"; exit 0 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "RUNS must be a positive number" >&2; exit 2; }

# ---- what it needs -------------------------------------------------------
# The probe talks to the X server itself (XTEST to click, DAMAGE to see the
# first drawing), so it needs the X client headers; the fonts are the ones the
# wizard substitutes for its faces, without which its font look-ups differ.
packages=(cmake g++ make qt6-base-dev xvfb x11-utils libx11-dev libxtst-dev libxdamage-dev
          fonts-liberation2 fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them with: sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# ---- builds --------------------------------------------------------------
echo "Building (Release) ..."
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/bench -j"$(nproc)" >/dev/null
cmake -S bench -B build/bench-tools -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench-tools -j"$(nproc)" >/dev/null
wizard_bin=$PWD/build/bench/VantorelWizard
empty_bin=$PWD/build/bench-tools/bench-empty
probe=$PWD/build/bench-tools/xprobe
wizard_title="Vantorel Wizard"
empty_title="Bench Empty Window"

# ---- clean-up, also on failure --------------------------------------------
tmp=$(mktemp -d)
xvfb_pid=
probe_pid=
cleanup() {
    # The probe kills the program it started; the program also dies with it.
    if [ -n "$probe_pid" ]; then kill "$probe_pid" 2>/dev/null; wait "$probe_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# ---- one private display ---------------------------------------------------
display=
for n in 90 91 92 93 94 95 96 97 98 99; do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    # -noreset: the server would otherwise reset each time its last client
    # leaves, and turn away a program that connects meanwhile.
    Xvfb ":$n" -screen 0 1280x1024x24 -noreset -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        if xdpyinfo -display ":$n" >/dev/null 2>&1; then display=":$n"; break; fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    [ -n "$display" ] && break
    kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
done
[ -n "$display" ] || { echo "No Xvfb display could be started on :90 to :99" >&2; exit 1; }

# The same surroundings for both programs, whatever the caller's session has:
# no session bus (so no accessibility bridge), no scaling, its own runtime folder.
mkdir -m 700 "$tmp/runtime"
# The probe times env's own exec too: the same for both, well under a millisecond.
run_env=(env -i PATH="$PATH" HOME="$HOME" DISPLAY="$display" QT_QPA_PLATFORM=xcb
         XDG_RUNTIME_DIR="$tmp/runtime" LANG="${LANG:-C.UTF-8}")

# Runs the probe; its key=value line goes to $tmp/out.
probe_run() {
    DISPLAY=$display "$probe" "$@" >"$tmp/out" 2>"$tmp/err" &
    probe_pid=$!
    local rc=0
    wait "$probe_pid" || rc=$?
    probe_pid=
    if [ "$rc" -ne 0 ]; then
        echo "The probe failed ($*):" >&2
        cat "$tmp/err" >&2
        exit 1
    fi
}

field() { sed -n "s/.*\\b$1=\\([0-9-]*\\).*/\\1/p" "$tmp/out"; }

# Each wizard run gets a copy of the program in a folder of its own, so that
# no real Vantorel.exe beside it is started, and settings of its own.
wizard_run() {
    local mode=$1 dir
    dir=$(mktemp -d "$tmp/wizard.XXXX")
    cp "$wizard_bin" "$dir/"
    probe_run "$mode" --title "$wizard_title" -- \
        "${run_env[@]}" XDG_CONFIG_HOME="$dir/config" "$dir/VantorelWizard"
    if [ "$mode" = finish ]; then
        [ "$(field status)" = 0 ] || { echo "The wizard ended with status $(field status)" >&2; exit 1; }
        grep -q '^ShowWizardScreen=NO' "$dir/config/Vantorel/Vantorel.ini" 2>/dev/null ||
            { echo "The wizard ended without writing its settings" >&2; exit 1; }
    fi
    rm -rf "$dir"
}

empty_run() {
    probe_run start --title "$empty_title" -- "${run_env[@]}" XDG_CONFIG_HOME="$tmp/config" "$empty_bin"
}

load=$(cut -d' ' -f1-3 /proc/loadavg)
echo "Measuring on $display, $runs runs each, $(nproc) cores, load average $load ..."
# One run of each first, untimed, so that both start from warm caches.
wizard_run start
empty_run

: >"$tmp/wizard" ; : >"$tmp/empty" ; : >"$tmp/finish"
for i in $(seq "$runs"); do
    wizard_run start
    echo "$(field map_us) $(field paint_us) $(field hwm_kb)" >>"$tmp/wizard"
    empty_run
    echo "$(field map_us) $(field paint_us) $(field hwm_kb)" >>"$tmp/empty"
    wizard_run finish
    echo "$(field exit_us)" >>"$tmp/finish"
    printf '.'
done
echo
{
    echo "# wizard start: map_us paint_us hwm_kb"; cat "$tmp/wizard"
    echo "# empty start: map_us paint_us hwm_kb"; cat "$tmp/empty"
    echo "# wizard finish: exit_us"; cat "$tmp/finish"
} >build/bench/startup-runs.txt

# ---- figures ---------------------------------------------------------------
# stats FILE COLUMN DIVISOR -> "median p25 p75" (nearest-rank quartiles): a
# neighbour's compile stretches single runs a lot, the middle half little.
stats() {
    awk -v c="$2" '{print $c}' "$1" | sort -n | awk -v d="$3" '
        function rank(p,  r) { r = int(p * NR); if (r < p * NR) r++; return r < 1 ? 1 : r }
        { v[NR] = $1 / d }
        END {
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.1f %.1f %.1f\n", m, v[rank(0.25)], v[rank(0.75)]
        }'
}
cell() { printf '%s [%s-%s]' "$1" "$2" "$3"; }

read -r wm wm_lo wm_hi < <(stats "$tmp/wizard" 1 1000)
read -r em em_lo em_hi < <(stats "$tmp/empty" 1 1000)
read -r wp wp_lo wp_hi < <(stats "$tmp/wizard" 2 1000)
read -r ep ep_lo ep_hi < <(stats "$tmp/empty" 2 1000)
# VmHWM is in KiB; the figures are in MB of 10^6 bytes.
read -r wh wh_lo wh_hi < <(stats "$tmp/wizard" 3 976.5625)
read -r eh eh_lo eh_hi < <(stats "$tmp/empty" 3 976.5625)
read -r fx fx_lo fx_hi < <(stats "$tmp/finish" 1 1000)

map_ratio=$(awk -v a="$wm" -v b="$em" 'BEGIN { printf "%.2fx", a / b }')
paint_ratio=$(awk -v a="$wp" -v b="$ep" 'BEGIN { printf "%.2fx", a / b }')
hwm_diff=$(awk -v a="$wh" -v b="$eh" 'BEGIN { printf "%+.1f MB", a - b }')
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v + 0 <= t + 0) ? "met" : "MISSED" }'; }
map_ok=$(verdict "${map_ratio%x}" 1.3)
hwm_ok=$(verdict "${hwm_diff% MB}" 12)
exit_ok=$(awk -v v="$fx" 'BEGIN { print (v < 100) ? "met" : "MISSED" }')

echo
echo "Median [interquartile range] of $runs runs; $(nproc) cores, load average before: $load;"
echo "Xvfb $display, no window manager."
echo "Every run: build/bench/startup-runs.txt"
fmt='%-30s %-22s %-22s %-12s %-14s %s\n'
printf "$fmt" measure wizard empty wizard/empty target ""
printf "$fmt" "window mapped (ms)" "$(cell "$wm" "$wm_lo" "$wm_hi")" "$(cell "$em" "$em_lo" "$em_hi")" \
    "$map_ratio" "<= 1.3x" "$map_ok"
printf "$fmt" "first drawing (ms)" "$(cell "$wp" "$wp_lo" "$wp_hi")" "$(cell "$ep" "$ep_lo" "$ep_hi")" \
    "$paint_ratio" "" ""
printf "$fmt" "peak memory VmHWM (MB)" "$(cell "$wh" "$wh_lo" "$wh_hi")" "$(cell "$eh" "$eh_lo" "$eh_hi")" \
    "$hwm_diff" "<= +12 MB" "$hwm_ok"
printf "$fmt" "last Next click to exit (ms)" "$(cell "$fx" "$fx_lo" "$fx_hi")" "-" "-" "< 100 ms" "$exit_ok"
