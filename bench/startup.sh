#!/usr/bin/env bash
# Start-up benchmark of the wizard against three yardsticks of the same size:
# a window with one label, a plain QWizard doing the same job and an empty
# window; all interleaved on one private Xvfb display, then the wizard with a
# 50-frame banner file beside it.  See bench/README.md.
#
#   bench/startup.sh [-n RUNS] [-i IDLE_RUNS]   (or RUNS=N IDLE_RUNS=M bench/startup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-10}
idle_runs=${IDLE_RUNS:-3}
while [ $# -gt 0 ]; do
    case "$1" in
    -n | --runs) runs=$2; shift 2 ;;
    -i | --idle-runs) idle_runs=$2; shift 2 ;;
    -h | --help) sed -n '2,7p' "$0"; exit 0 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "RUNS must be a positive number" >&2; exit 2; }
[[ "$idle_runs" =~ ^[1-9][0-9]*$ ]] || { echo "IDLE_RUNS must be a positive number" >&2; exit 2; }

# Packages, builds, the private display, the programs' surroundings and the
# clean-up, shared with instructions.sh.
bench_packages=(openbox)
source bench/common.sh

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

field() { sed -n "s/.*\\b$1=\\([0-9.-]*\\).*/\\1/p" "$tmp/out"; }

# Each wizard run gets a copy of the program in a folder of its own, so that
# no real Vantorel.exe beside it is started, and settings of its own; with
# "banner" the banner file lies beside it.
wizard_run() {
    local mode=$1 banner=${2:-} dir
    dir=$(mktemp -d "$tmp/wizard.XXXX")
    cp "$wizard_bin" "$dir/"
    [ -n "$banner" ] && cp "$banner_file" "$dir/vantorelbanner.gif"
    local extra=()
    [ "$mode" = idle ] && extra=(--settle-ms 1000 --sample-ms 4000)
    probe_run "$mode" --title "$wizard_title" "${extra[@]}" -- \
        "${run_env[@]}" XDG_CONFIG_HOME="$dir/config" "$dir/VantorelWizard"
    if [ "$mode" = finish ]; then
        [ "$(field status)" = 0 ] || { echo "The wizard ended with status $(field status)" >&2; exit 1; }
        grep -q '^ShowWizardScreen=NO' "$dir/config/Vantorel/Vantorel.ini" 2>/dev/null ||
            { echo "The wizard ended without writing its settings" >&2; exit 1; }
    fi
    rm -rf "$dir"
}

# The yardsticks, by name: program and window title.
declare -A yard_bin=([label]=bench-label [qwizard]=bench-qwizard [empty]=bench-empty)
declare -A yard_title=([label]="Bench Label Window" [qwizard]="Bench QWizard" [empty]="Bench Empty Window")
yard_run() {
    probe_run start --title "${yard_title[$1]}" -- "${run_env[@]}" XDG_CONFIG_HOME="$tmp/config" \
        "$PWD/build/bench-tools/${yard_bin[$1]}"
}

# One start of any program: wizard, banner (the wizard with the banner file)
# or a yardstick; appends "map_us paint_us hwm_kb cpu_us" to $tmp/<name>.
start_run() {
    case "$1" in
    wizard) wizard_run start ;;
    banner) wizard_run start banner ;;
    *) yard_run "$1" ;;
    esac
    echo "$(field map_us) $(field paint_us) $(field hwm_kb) $(field cpu_us)" >>"$tmp/$1"
}

programs=(wizard label qwizard empty banner)
load=$(cut -d' ' -f1-3 /proc/loadavg)
echo "Measuring on $display, $runs rounds, $(nproc) cores, load average $load ..."
# One run of each first, untimed, so that all start from warm caches.
for prog in "${programs[@]}"; do start_run "$prog"; : >"$tmp/$prog"; done

: >"$tmp/finish"
for i in $(seq "$runs"); do
    # Each round starts with another program, so none always follows the same one.
    for k in "${!programs[@]}"; do
        start_run "${programs[$(((k + i) % ${#programs[@]}))]}"
    done
    wizard_run finish
    echo "$(field exit_us)" >>"$tmp/finish"
    printf '.'
done
echo

# ---- idle, minimised ---------------------------------------------------------
# Minimising needs a window manager; it runs only now, so that the start-up
# figures above are taken on a bare display.
DISPLAY=$display openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    xprop -display "$display" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
echo "Idle: $idle_runs runs each, with and without the banner file, under openbox ..."
: >"$tmp/idle-banner"; : >"$tmp/idle-plain"
for i in $(seq "$idle_runs"); do
    for variant in banner plain; do
        if [ "$variant" = banner ]; then wizard_run idle banner; else wizard_run idle; fi
        echo "$(field shown_cpu_pct) $(field shown_wakeups) $(field min_cpu_pct) $(field min_wakeups) $(field hwm_kb)" \
            >>"$tmp/idle-$variant"
        printf '.'
    done
done
echo
kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null || true
wm_pid=

{
    for prog in "${programs[@]}"; do echo "# $prog start: map_us paint_us hwm_kb cpu_us"; cat "$tmp/$prog"; done
    echo "# wizard finish: exit_us"; cat "$tmp/finish"
    for variant in banner plain; do
        echo "# idle, $variant: shown_cpu_pct shown_wakeups_per_s min_cpu_pct min_wakeups_per_s hwm_kb"
        cat "$tmp/idle-$variant"
    done
} >build/bench/startup-runs.txt

# ---- figures ---------------------------------------------------------------
# stats FILE COLUMN DIVISOR -> "median p25 p75" (nearest-rank quartiles): a
# neighbour's compile stretches single runs a lot, the middle half little.
stats() {
    awk -v c="$2" '{print $c}' "$1" | sort -g | awk -v d="$3" '
        function rank(p,  r) { r = int(p * NR); if (r < p * NR) r++; return r < 1 ? 1 : r }
        { v[NR] = $1 / d }
        END {
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.4f %.4f %.4f\n", m, v[rank(0.25)], v[rank(0.75)]
        }'
}
median() { stats "$@" | cut -d' ' -f1; }
cell() { stats "$@" | awk '{ printf "%.1f [%.1f-%.1f]", $1, $2, $3 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v + 0 <= t + 0) ? "met" : "MISSED" }'; }

names=([0]="VantorelWizard" [1]="one-label window" [2]="plain QWizard" [3]="empty window"
       [4]="VantorelWizard + banner file")
# VmHWM is in KiB; the figures are in MB of 10^6 bytes.
measures=("window mapped (ms)|1|1000" "first paint (ms)|2|1000" "CPU time to first paint (ms)|4|1000"
          "peak memory VmHWM (MB)|3|976.5625")

echo
echo "Median [interquartile range] of $runs interleaved rounds; $(nproc) cores, load average before: $load;"
echo "Xvfb $display, no window manager. Every run: build/bench/startup-runs.txt"
fmt='%-30s %-22s %s\n'
for m in "${measures[@]}"; do
    IFS='|' read -r title col div <<<"$m"
    echo
    printf "$fmt" "$title" "median [IQR]" "wizard / this"
    w=$(median "$tmp/wizard" "$col" "$div")
    for k in "${!programs[@]}"; do
        v=$(median "$tmp/${programs[$k]}" "$col" "$div")
        printf "$fmt" "  ${names[$k]}" "$(cell "$tmp/${programs[$k]}" "$col" "$div")" "$(ratio "$w" "$v")"
    done
done

wm=$(median "$tmp/wizard" 1 1000); lm=$(median "$tmp/label" 1 1000)
wp=$(median "$tmp/wizard" 2 1000); lp=$(median "$tmp/label" 2 1000)
wc=$(median "$tmp/wizard" 4 1000); lc=$(median "$tmp/label" 4 1000)
wh=$(median "$tmp/wizard" 3 976.5625); qh=$(median "$tmp/qwizard" 3 976.5625)
bh=$(median "$tmp/banner" 3 976.5625)
fx=$(median "$tmp/finish" 1 1000)
ib=$(median "$tmp/idle-banner" 3 1); iw=$(median "$tmp/idle-banner" 4 1)
ip=$(median "$tmp/idle-plain" 3 1)
banner_extra=$(awk -v a="$bh" -v b="$wh" 'BEGIN { printf "%+.1f", a - b }')
# The idle share is judged to two decimals of a per cent of one core.
idle_zero() { awk -v v="$1" 'BEGIN { print (v < 0.005) ? "met" : "MISSED" }'; }

echo
echo "Idle, under openbox, $idle_runs runs each (CPU as % of one core; wake-ups a second; median [IQR]):"
fmt2='%-36s %-24s %-24s %-24s %s\n'
printf "$fmt2" "" "CPU, shown" "CPU, minimised" "wake-ups, minimised" "peak memory (MB)"
for variant in banner plain; do
    label="wizard, no banner file"
    [ "$variant" = banner ] && label="wizard + banner file (50 frames)"
    f=$tmp/idle-$variant
    printf "$fmt2" "  $label" "$(stats "$f" 1 1 | awk '{ printf "%.2f [%.2f-%.2f]", $1, $2, $3 }')" \
        "$(stats "$f" 3 1 | awk '{ printf "%.3f [%.3f-%.3f]", $1, $2, $3 }')" \
        "$(cell "$f" 4 1)" "$(cell "$f" 5 976.5625)"
done

echo
fmt3='%-52s %-12s %-14s %s\n'
printf "$fmt3" target measured limit ""
printf "$fmt3" "mapped, wizard / one-label window" "$(ratio "$wm" "$lm")" "<= 1.00x" "$(verdict "$(ratio "$wm" "$lm" | tr -d x)" 1.0)"
printf "$fmt3" "first paint, wizard / one-label window" "$(ratio "$wp" "$lp")" "<= 1.10x" "$(verdict "$(ratio "$wp" "$lp" | tr -d x)" 1.1)"
printf "$fmt3" "(CPU time to first paint, wizard / one-label window)" "$(ratio "$wc" "$lc")" "" ""
printf "$fmt3" "peak memory, wizard - plain QWizard" "$(awk -v a="$wh" -v b="$qh" 'BEGIN { printf "%+.1f MB", a - b }')" \
    "<= +0 MB" "$(verdict "$wh" "$qh")"
printf "$fmt3" "peak memory, banner file - none (at start)" "$banner_extra MB" "<= +2 MB" "$(verdict "$banner_extra" 2)"
played_extra=$(awk -v a="$(median "$tmp/idle-banner" 5 976.5625)" -v b="$(median "$tmp/idle-plain" 5 976.5625)" \
    'BEGIN { printf "%+.1f", a - b }')
printf "$fmt3" "peak memory, banner file - none (after 10 s idle)" "$played_extra MB" "<= +2 MB" "$(verdict "$played_extra" 2)"
printf "$fmt3" "CPU minimised with the banner file" "$(printf '%.3f %%' "$ib")" "0" "$(idle_zero "$ib")"
printf "$fmt3" "wake-ups minimised with the banner file" "$(printf '%.1f /s' "$iw")" "0" "$(verdict "$iw" 0.5)"
printf "$fmt3" "CPU minimised without it" "$(printf '%.3f %%' "$ip")" "0" "$(idle_zero "$ip")"
printf "$fmt3" "last Next click to exit" "$(printf '%.1f ms' "$fx")" "< 100 ms" "$(verdict "$fx" 99.99)"
