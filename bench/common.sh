# Sourced by startup.sh and instructions.sh from the top of the work tree:
# installs what the bench needs (and the caller's bench_packages), builds the
# wizard in Release and the bench's own programs, checks the probe, starts one
# private Xvfb with no window manager and sets run_env, the surroundings every
# measured program gets.  Everything it starts goes on exit.

# ---- what it needs -------------------------------------------------------
# The probe talks to the X server itself (XTEST to click, DAMAGE to see the
# first drawing), so it needs the X client headers; the fonts are the ones the
# wizard substitutes for its faces, without which its font look-ups differ;
# the caller adds its own in bench_packages.
packages=(cmake g++ make qt6-base-dev xvfb x11-utils libx11-dev libxtst-dev libxdamage-dev
          fonts-liberation2 fonts-dejavu-core "${bench_packages[@]}")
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
# The probe's own check first: a probe that dies on a desktop's other windows
# would measure nothing.
(cd build/bench-tools && ctest --output-on-failure >"$PWD/probe-check.log" 2>&1) ||
    { echo "The probe's check failed:" >&2; cat build/bench-tools/probe-check.log >&2; exit 1; }
wizard_bin=$PWD/build/bench/VantorelWizard
probe=$PWD/build/bench-tools/xprobe
wizard_title="Vantorel Wizard"
# The banner file: the built-in banner, 695 x 130 in 50 frames.
banner_file=$PWD/assets/banner.gif

# ---- clean-up, also on failure --------------------------------------------
tmp=$(mktemp -d)
xvfb_pid=
probe_pid=
wm_pid=
cleanup() {
    # The probe kills the program it started; the program also dies with it.
    if [ -n "$probe_pid" ]; then kill "$probe_pid" 2>/dev/null; wait "$probe_pid" 2>/dev/null || true; fi
    if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null || true; fi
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

# The same surroundings for every program, whatever the caller's session has:
# no session bus (so no accessibility bridge), no scaling, its own runtime folder.
# Without an address libdbus would start a bus of its own through dbus-launch
# (Debian's dbus-x11, on any desktop) and every program after the first would
# talk to it; an address where nothing listens fails at once and starts nothing.
mkdir -m 700 "$tmp/runtime"
# The probe times env's own exec too: the same for all, well under a millisecond.
run_env=(env -i PATH="$PATH" HOME="$HOME" DISPLAY="$display" QT_QPA_PLATFORM=xcb
         XDG_RUNTIME_DIR="$tmp/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/runtime/no-session-bus"
         LANG="${LANG:-C.UTF-8}")

