#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# and only those that are missing.
# Usage: install-deps.sh [run|test|windows-build|windows-sign|windows-test]
set -euo pipefail

mode=${1:-run}
case "$mode" in
windows-build)
    # The MinGW cross build against a Qt built from Debian's own source; the
    # host's Qt gives its tools (moc, rcc).
    packages=(cmake ninja-build mingw-w64 wine wine64 dpkg-dev qt6-base-dev)
    # The host's lrelease builds the translations that the program embeds,
    # and its lconvert cuts Qt's own (Debian's qt6-translations-l10n) down to
    # the texts the wizard shows, which the Windows program carries too.
    packages+=(qt6-l10n-tools qt6-translations-l10n)
    ;;
windows-sign)
    packages=(osslsigncode)
    ;;
windows-test)
    # The Windows build under Wine, the real program on a virtual X server.
    packages=(wine wine64 fonts-wine fonts-liberation2 fonts-dejavu-core xvfb xauth x11-utils xdotool openbox
              imagemagick)
    # The font that the Wine prefix gets for Cyrillic, Japanese and Chinese.
    packages+=(fonts-noto-cjk)
    # The signing path is tried with a throwaway certificate; the size and the
    # manifest are read from the executable.
    packages+=(osslsigncode openssl binutils-mingw-w64-x86-64)
    ;;
*)
    packages=(cmake g++ make qt6-base-dev qt6-base-private-dev fonts-liberation2 fonts-dejavu-core)
    # lupdate and lrelease for the translations, and Qt's own translations
    # of the texts it shows (the calendar's), which the wizard loads beside its own.
    packages+=(qt6-l10n-tools qt6-translations-l10n)
    # Japanese and Chinese glyphs, which the classic fonts lack; fontconfig falls back to them.
    packages+=(fonts-noto-cjk)
    ;;
esac
if [ "$mode" = test ]; then
    # The end-to-end tests drive the real program under a virtual X server
    # with a window manager.
    packages+=(xvfb xauth x11-utils openbox xdotool)
    # Held keys repeat there at the desktop's usual rate (xset).
    packages+=(x11-xserver-utils)
    # The banner reader's fuzz target: clang with its libFuzzer runtime.
    packages+=(clang libclang-rt-14-dev)
    # The pickers are tried in time zones that skip midnight.
    packages+=(tzdata)
    # The screen-reader walk: a session bus, the AT-SPI registry and a
    # real AT-SPI client for Debian's python3.
    packages+=(dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0)
    # What Debian's screen reader speaks: Orca, and speech-dispatcher with
    # its espeak-ng module, which plays to ALSA's null device.
    packages+=(orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins procps)
    # The Wayland end-to-end test: weston in a window on Xvfb, Qt's Wayland
    # platform, and screenshots to find the windows on.
    packages+=(weston qt6-wayland imagemagick)
    # The end-to-end tests run the wizard under a desktop's regional settings.
    packages+=(locales)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$mode" = test ]; then
    # The regional settings the end-to-end tests start the wizard under, as a
    # desktop names them in LANG and LC_*; generated only where missing.
    generated=$(locale -a 2>/dev/null || true)
    absent=()
    for name in de_DE.UTF-8 en_GB.UTF-8 en_US.UTF-8; do
        # locale -a lists them as "de_DE.utf8".
        grep -qix "${name%.UTF-8}.utf8" <<<"$generated" || absent+=("$name")
    done
    if [ ${#absent[@]} -gt 0 ]; then
        echo "Generating locales: ${absent[*]}"
        for name in "${absent[@]}"; do
            "${sudo[@]}" sed -i "s/^# *${name} UTF-8\$/${name} UTF-8/" /etc/locale.gen
            grep -qx "${name} UTF-8" /etc/locale.gen ||
                echo "${name} UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
        done
        "${sudo[@]}" locale-gen >/dev/null
    fi
fi
