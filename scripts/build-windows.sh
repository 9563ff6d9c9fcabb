#!/usr/bin/env bash
# The Windows build: cross-compiles VantorelWizard.exe and its unit and widget
# tests for 64-bit Windows with Debian's MinGW-w64, against a static Qt built
# from Debian's own qt6-base source.  The Qt build takes about 30 minutes on
# two cores; it is kept in a cache folder outside the work tree and reused
# while the Qt version and the options below stay the same.
#
# Usage: build-windows.sh [--qt-only]
# Environment: VANTOREL_QT_CACHE  where the Qt builds are kept
#                                 (default ~/.cache/vantorel-qt-mingw)
#              VANTOREL_WIN_BUILD the build folder (default build/windows)
#              VANTOREL_SIGN_CERT, VANTOREL_SIGN_KEY and, optionally,
#              VANTOREL_SIGN_PASS_FILE and VANTOREL_SIGN_TIMESTAMP: when the
#                                 first two are set, the executable is signed
#                                 (scripts/sign-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD

qt_only=0
[ "${1:-}" = --qt-only ] && qt_only=1

# --- Debian packages ---------------------------------------------------------
"$src/scripts/install-deps.sh" windows-build

jobs=$(nproc)
toolchain=$src/scripts/mingw-w64-x86_64.cmake

# --- Qt for Windows ----------------------------------------------------------
# The very Qt the Linux build uses, so that its host tools (moc, rcc, uic)
# match the libraries.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_options=(
    -release -static -static-runtime
    -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
    -qt-host-path /usr
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml
    # Debian's source leaves out the header that tablet support includes.
    -no-feature-tabletevent
    # Small code: the wizard runs its start-up once and spends the rest of
    # its life waiting for the user.  Function and data sections let the
    # program's link drop what nothing reaches.
    -optimize-size -gc-binaries
    # Parts of Qt that the wizard never reaches, but that the styles, the
    # accessibility factory and QWidget itself would otherwise pull in.  The
    # main window with its tool and menu bars, and the input dialog, stay:
    # Qt 6.4 includes their headers unconditionally in places.
    -no-feature-graphicsview -no-feature-graphicseffect -no-feature-mdiarea -no-feature-dockwidget
    -no-feature-statusbar
    -no-feature-colordialog -no-feature-fontdialog -no-feature-filedialog -no-feature-fontcombobox
    -no-feature-progressdialog -no-feature-errormessage -no-feature-wizard
    -no-feature-undocommand -no-feature-undostack -no-feature-undogroup -no-feature-undoview
    -no-feature-splashscreen -no-feature-lcdnumber -no-feature-dial -no-feature-keysequenceedit
    -no-feature-columnview -no-feature-treewidget -no-feature-tablewidget -no-feature-textbrowser
    -no-feature-syntaxhighlighter -no-feature-datawidgetmapper -no-feature-systemtrayicon
    -no-feature-whatsthis -no-feature-toolbox -no-feature-commandlinkbutton -no-feature-splitter
    -no-feature-scroller -no-feature-filesystemmodel
    -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-vulkan -no-feature-sessionmanager -no-feature-movie
    -no-feature-imageformat_ppm -no-feature-imageformat_xbm
    -no-feature-sharedmemory -no-feature-systemsemaphore
    # Qt's own copy of the MIME database (0.34 MB): nothing in the wizard asks
    # what type a file is.  The calendars it never shows, and SHA-3 at its
    # smallest rather than its fastest.
    -no-feature-mimetype-database
    -no-feature-hijricalendar -no-feature-islamiccivilcalendar -no-feature-jalalicalendar
    -no-feature-sha3-fast
)
qt_key=$( (printf '%s\n' "${qt_options[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)
qt_cache=${VANTOREL_QT_CACHE:-$HOME/.cache/vantorel-qt-mingw}
qt_home=$qt_cache/$qt_version-$qt_key
qt_prefix=$qt_home/qt

build_qt() {
    local work=$qt_home.work
    rm -rf "$work"
    mkdir -p "$work"/apt/{lists/partial,archives/partial,etc} "$work"/src
    # A private sources list and state folder: the machine's apt configuration
    # and package lists stay untouched, and apt still checks the archive's
    # signature against the machine's trusted Debian keyring.
    local mirror
    mirror=$(grep -rhoE 'https?://[^ ]*/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null |
        head -n1 | tr -d ' ' || true)
    mirror=${mirror:-http://deb.debian.org/debian}
    mirror=${mirror%/}
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    cat >"$work/apt/etc/sources.list" <<LIST
deb-src [signed-by=$keyring] $mirror bookworm main
deb-src [signed-by=$keyring] $mirror bookworm-updates main
deb-src [signed-by=$keyring] ${mirror%/debian}/debian-security bookworm-security main
LIST
    local apt=(apt-get -q
        -o "Dir::Etc::sourcelist=$work/apt/etc/sources.list"
        -o "Dir::Etc::sourceparts=$work/apt/etc/sources.list.d"
        -o "Dir::State=$work/apt"
        -o "Dir::State::lists=$work/apt/lists"
        -o "Dir::State::status=/var/lib/dpkg/status"
        -o "Dir::Cache=$work/apt"
        -o "Dir::Cache::archives=$work/apt/archives"
        -o "APT::Sandbox::User=root")
    mkdir -p "$work/apt/etc/sources.list.d"
    "${apt[@]}" update
    (cd "$work/src" && "${apt[@]}" source "qt6-base=$qt_version")
    local tree
    tree=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    [ -n "$tree" ] || { echo "qt6-base source not unpacked" >&2; exit 1; }

    mkdir -p "$work/build"
    (cd "$work/build" &&
        "$tree/configure" -prefix "$qt_prefix" "${qt_options[@]}" -- \
            -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$qt_home/mingw-w64-x86_64.cmake" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake &&
        cmake --build . --parallel "$jobs" -- -k 0 &&
        cmake --install .)
    rm -rf "$work"
    touch "$qt_home/complete"
}

if [ ! -f "$qt_home/complete" ]; then
    echo "Building Qt $qt_version for Windows into $qt_home (about 30 minutes on two cores)"
    rm -rf "$qt_prefix"
    mkdir -p "$qt_home"
    # Qt records the toolchain file's path; a copy beside it keeps the cache
    # independent of this work tree.
    cp "$toolchain" "$qt_home/mingw-w64-x86_64.cmake"
    start=$(date +%s)
    build_qt
    echo "Qt built in $(( ($(date +%s) - start) / 60 )) minutes"
fi
[ $qt_only -eq 1 ] && exit 0

# --- The program and its tests -------------------------------------------------
# Built for size, as Qt is: the wizard's own work is a few milliseconds of
# start-up, and the file is what every user downloads.
# Qt's own toolchain file loads the MinGW one and finds the host's tools.  The
# tests run under Wine through ctest (scripts/test-windows.sh).
build=${VANTOREL_WIN_BUILD:-build/windows}
# A build folder set up against another Qt keeps that Qt's paths in its cache
# and would link the old libraries: it is set up afresh.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qF "Qt6_DIR:PATH=$qt_prefix/" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DVANTOREL_WARNINGS_AS_ERRORS=ON \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
cmake --build "$build" --parallel "$jobs"
# The release link strips the executable (-s): nothing of its symbols ships.
if [ -n "${VANTOREL_SIGN_CERT:-}" ] && [ -n "${VANTOREL_SIGN_KEY:-}" ]; then
    "$src/scripts/sign-windows.sh" "$build/VantorelWizard.exe"
fi
echo "Built $build/VantorelWizard.exe ($(stat -c %s "$build/VantorelWizard.exe") bytes)"
