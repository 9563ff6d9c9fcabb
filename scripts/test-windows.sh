#!/usr/bin/env bash
# Runs the Windows build (scripts/build-windows.sh) under Wine, in a Wine
# prefix of its own in a temporary folder:
#   - the unit and widget tests, offscreen;
#   - the version resource of VantorelWizard.exe;
#   - the real VantorelWizard.exe on a private Xvfb, driven with xdotool from
#     a folder whose name lies outside the ANSI code page: what it writes to
#     the registry, its title and icon, the start of the main program and its
#     exit status.  A screenshot of the window is kept as
#     <build>/wine-wizard.png;
#   - Russian, Japanese and Chinese texts drawn with real glyphs, from a
#     font in the prefix, and the wizard in Japanese
#     (<build>/wine-wizard-ja.png);
#   - the same program at 150 % on 1366x768 and at 200 % on 1280x1024
#     (LogPixels 144 and 192): shown whole, and Next works
#     (<build>/wine-wizard-144.png and -192.png).
# Environment: VANTOREL_WIN_BUILD the build folder (default build/windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${VANTOREL_WIN_BUILD:-build/windows}")

scripts/install-deps.sh windows-test

for f in VantorelWizard.exe tests/Vantorel.exe tests/versioninfo.exe tests/scriptglyphs.exe; do
    [ -f "$build/$f" ] || { echo "$build/$f is missing: run scripts/build-windows.sh first" >&2; exit 1; }
done

tmp=$(mktemp -d /tmp/vantorel-wine.XXXXXX)
xvfb_pid=
wm_pid=
cleanup() {
    WINEPREFIX=$tmp/prefix wineserver -k 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

export WINEPREFIX=$tmp/prefix
export WINEDEBUG=-all
# No Mono or Gecko installer prompts: nothing here needs .NET or a browser.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
export LC_ALL=C.UTF-8
# Wine also takes every font that fontconfig knows on this machine.  It is
# given only the free faces that stand in for the classic ones, as on Linux,
# so that what a Windows desktop has comes from the prefix alone, whatever
# else this machine has installed.
mkdir -p "$tmp/fontconfig-cache"
cat >"$tmp/fonts.conf" <<FONTS
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <cachedir>$tmp/fontconfig-cache</cachedir>
</fontconfig>
FONTS
export FONTCONFIG_FILE=$tmp/fonts.conf

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
passes=0
pass() {
    echo "PASS: $*"
    passes=$((passes + 1))
}

echo "== Wine prefix in $WINEPREFIX"
# One server for the whole run, rather than one per program started; its
# helper processes must not hold our output open.
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot --init </dev/null >/dev/null 2>&1
# Windows has fonts for Cyrillic, Japanese and Chinese, and Wine's own have no
# Japanese or Chinese: Debian's Noto Sans CJK (Cyrillic too) goes where
# Windows keeps its fonts, and stands in for the faces that Qt's font fallback
# looks for first on a Japanese or Chinese desktop.
ln -s /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc \
    "$WINEPREFIX/drive_c/windows/Fonts/"
for face in 'Yu Gothic UI' 'MS UI Gothic' 'Meiryo UI' 'Microsoft YaHei UI' 'SimSun'; do
    case $face in
    Microsoft* | SimSun) noto='Noto Sans CJK SC' ;;
    *) noto='Noto Sans CJK JP' ;;
    esac
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "$noto" /f >/dev/null 2>&1
done

echo "== Unit and widget tests"
# Wine hands no QT_* variable of the caller's environment to the program, so
# the tests' settings go into the prefix's own environment.  The offscreen
# platform of Qt for Windows reads fonts from one folder: the free faces the
# Linux build uses and Wine's own.
mkdir -p "$tmp/fonts"
ln -s /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf \
    /usr/share/wine/fonts/*.ttf "$tmp/fonts/" 2>/dev/null || true
set_wine_env() { wine reg add 'HKCU\Environment' /v "$1" /d "$2" /f >/dev/null 2>&1; }
unset_wine_env() { wine reg delete 'HKCU\Environment' /v "$1" /f >/dev/null 2>&1 || true; }
set_wine_env QT_QPA_PLATFORM offscreen
set_wine_env QT_QPA_FONTDIR "$(winepath -w "$tmp/fonts")"
# Qt Test writes its report to a file: its standard output does not reach us
# under Wine.
for test in "$build"/tests/tst_*.exe; do
    name=$(basename "$test" .exe)
    report=$tmp/$name.txt
    if timeout 300 wine "$test" -o "$(winepath -w "$report"),txt" </dev/null >"$tmp/$name.out" 2>&1; then
        pass "$name: $(grep '^Totals' "$report" || echo 'no report')"
    else
        cat "$report" "$tmp/$name.out" 2>/dev/null | grep -v '^PASS' >&2 || true
        fail "$name"
    fi
done
unset_wine_env QT_QPA_PLATFORM
unset_wine_env QT_QPA_FONTDIR

echo "== Version resource"
info=$(wine "$build/tests/versioninfo.exe" "$(winepath -w "$build/VantorelWizard.exe")" | tr -d '\r')
echo "$info"
expect_line() {
    if grep -qxF -- "$1" <<<"$info"; then pass "$1"; else fail "version resource: no line '$1'"; fi
}
expect_line "ProductName=Vantorel"
expect_line "FixedFileVersion=3.0.0.0"
expect_line "FixedProductVersion=3.0.0.0"
expect_line "ProductVersion=3.00"
expect_line "FileVersion=3.00"
expect_line "InternalName=VantorelWizard"
expect_line "OriginalFilename=VantorelWizard.exe"
expect_line "Language=0409"
if grep -qE '^Icons=[1-9]' <<<"$info"; then pass "the exe carries an icon"; else fail "the exe carries no icon"; fi

echo "== Manifest"
manifest=$(sed -n '/^Manifest:$/,$p' <<<"$info" | tr -d '\n' | tr -s ' ')
expect_manifest() {
    if grep -qE -- "$2" <<<"$manifest"; then pass "manifest: $1"; else fail "manifest: no $1"; fi
}
expect_manifest "execution level asInvoker" '<requestedExecutionLevel level="asInvoker"'
expect_manifest "Windows 10 and 11 among the supported systems" \
    '<supportedOS Id="\{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a\}"/>'
expect_manifest "per-monitor-v2 DPI awareness" '<dpiAwareness[^>]*>PerMonitorV2[,<]'
expect_manifest "long-path awareness" '<longPathAware[^>]*>true<'
expect_manifest "UTF-8 as the active code page" '<activeCodePage[^>]*>UTF-8<'

echo "== What ships"
size=$(stat -c %s "$build/VantorelWizard.exe")
echo "VantorelWizard.exe: $size bytes"
if x86_64-w64-mingw32-nm "$build/VantorelWizard.exe" 2>&1 | grep -q 'no symbols'; then
    pass "the exe is stripped"
else
    fail "the exe carries a symbol table"
fi
# 14 MB read the strict way, in millions of bytes.
if [ "$size" -le 14000000 ]; then pass "the exe is at most 14 MB"; else fail "the exe is over 14 MB"; fi

# The signing path, with a throwaway self-signed certificate made here; the
# signed copy is the one driven below.
openssl req -x509 -newkey rsa:3072 -sha256 -days 1 -nodes -subj "/CN=Vantorel test signing" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$tmp/sign-key.pem" -out "$tmp/sign-cert.pem" \
    >/dev/null 2>&1
cp "$build/VantorelWizard.exe" "$tmp/VantorelWizard.exe"
if VANTOREL_SIGN_CERT=$tmp/sign-cert.pem VANTOREL_SIGN_KEY=$tmp/sign-key.pem \
    scripts/sign-windows.sh "$tmp/VantorelWizard.exe" >/dev/null &&
    osslsigncode verify -CAfile "$tmp/sign-cert.pem" -in "$tmp/VantorelWizard.exe" 2>&1 |
    grep -q 'Signature verification: ok'; then
    pass "signed with a given certificate, and the signature verifies"
else
    fail "signing with a given certificate"
fi
rm -f "$tmp/sign-key.pem"

echo "== The wizard on X"
# The first free display from VANTOREL_WINE_DISPLAYS (default 140 to 149).
display=
for n in ${VANTOREL_WINE_DISPLAYS:-$(seq 140 149)}; do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -noreset -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        DISPLAY=:$n xdpyinfo >/dev/null 2>&1 && { display=:$n; break; }
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$display" ] && break
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
done
[ -n "$display" ] || { echo "no free X display for Xvfb" >&2; exit 1; }
export DISPLAY=$display
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; exit 1; }
# Wine's desktop process was started without a display, for the offscreen
# tests; one that lives on would keep every window of a later program off the
# X server.  A new server session starts its desktop on this display.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wineserver -p </dev/null >/dev/null 2>&1
# The window manager draws the title bars with this machine's fonts.
env -u FONTCONFIG_FILE openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1

# A folder whose name lies outside the ANSI code page, like a user's folder
# named after its owner.
folder_unix="$WINEPREFIX/drive_c/Zoë Вантор"
folder_win='C:\Zoë Вантор'
mkdir -p "$folder_unix"
cp "$tmp/VantorelWizard.exe" "$folder_unix/"
cp "$build/tests/Vantorel.exe" "$folder_unix/"

# The wizard's window, once it shows (at most 30 s); empty if it never does.
wizard_window() {
    local found=
    for _ in $(seq 300); do
        found=$(xdotool search --onlyvisible --name '^Vantorel Wizard$' 2>/dev/null | head -n1 || true)
        [ -n "$found" ] && break
        sleep 0.1
    done
    echo "$found"
}

# Starts the wizard in folder $1 (Windows form), with Wine's debug channels
# $2 if given, and waits for its window;
# sets wizard_pid, window and the client area's origin.  Started from
# elsewhere, so that the working directory the main program gets is the one
# the wizard gives it.
start_wizard() {
    (cd "$tmp" && WINEDEBUG=${2:-$WINEDEBUG} exec wine "$1\\VantorelWizard.exe" >"$tmp/wizard.log" 2>&1) &
    wizard_pid=$!
    window=$(wizard_window)
    [ -n "$window" ] || return 1
    # Wine's X window is the client area; the window manager draws the frame.
    origin_x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $4 }')
    origin_y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')
}
# Waits for the wizard to end; sets status to its exit status or "timeout".
wait_wizard() {
    status=timeout
    for _ in $(seq 150); do
        if ! kill -0 "$wizard_pid" 2>/dev/null; then
            wait "$wizard_pid" && status=0 || status=$?
            break
        fi
        sleep 0.1
    done
}
# The stand-in's record of its starts in folder $1 (Linux form), once it has
# had time to write all of them.
standin_runs() {
    for _ in $(seq 300); do
        [ -s "$1/standin-runs.txt" ] && break
        sleep 0.1
    done
    sleep 0.5
    tr -d '\r' <"$1/standin-runs.txt" 2>/dev/null || true
}
# After the last click: the wizard ends with status 0 and the stand-in in
# folder $2 (Windows form; $3 its Linux form) ran once there, with no
# arguments.  $1 starts each line of the report.
expect_handoff() {
    wait_wizard
    if [ "$status" = 0 ]; then pass "$1the wizard exited with status 0"; else fail "$1the wizard's exit: $status"; fi
    local expected actual
    expected=$(printf '0\t%s' "$2")
    actual=$(standin_runs "$3")
    if [ "$actual" = "$expected" ]; then
        pass "$1Vantorel.exe started once, with no arguments, in the wizard's folder"
    else
        fail "$1Vantorel.exe starts: expected '$expected', got '$actual'"
    fi
}

if ! start_wizard "$folder_win"; then
    fail "no window titled 'Vantorel Wizard'"
    sed 's/^/  wizard: /' "$tmp/wizard.log" >&2 || true
    { xdotool search --name . 2>/dev/null || true; } | while read -r w; do
        echo "  window $w: $(xdotool getwindowname "$w" 2>/dev/null)" >&2
    done
    kill "$wizard_pid" 2>/dev/null || true
    exit 1
fi
pass "window titled 'Vantorel Wizard'"
if xprop -id "$window" _NET_WM_ICON | grep -q '= '; then
    pass "the window carries its icon"
else
    fail "the window carries no icon"
fi

# Let the window settle, then keep a picture of it.
sleep 1
import -window root "$build/wine-wizard.png" 2>/dev/null || true

move() { xdotool mousemove "$((origin_x + $1))" "$((origin_y + $2))"; sleep 0.2; }
# A rollover button takes the click once the pointer has come onto it from
# the window's background.
click_button() {
    move 300 505
    move "$1" "$2"
    xdotool click 1
    sleep 0.3
    move 300 505
}
click_at() {
    move "$1" "$2"
    xdotool click 1
    sleep 0.3
}
next=(567 506)
cancel=(61 506)

click_button "${next[@]}"
click_at 61 243 # chkIEFavSheild, on the first step's panel
click_button "${next[@]}"
click_button "${cancel[@]}"

expect_handoff "" "$folder_win" "$folder_unix"

key='HKCU\Software\VB and VBA Program Settings\Vantorel\UserSettings'
values=$(wine reg query "$key" 2>/dev/null | tr -d '\r' | awk 'NF >= 3 && $2 ~ /^REG_/ { print $1, $2, $3 }' | sort)
expected_values=$(sort <<'VALUES'
chkIEFavSheild REG_SZ 1
chkIETrackingCookieShiled REG_SZ 0
chkIEHijackSheild REG_SZ 0
ShowWizardScreen REG_SZ NO
VALUES
)
if [ "$values" = "$expected_values" ]; then
    pass "registry values under $key"
else
    fail "registry values under $key:"$'\n'"$values"$'\n'"expected:"$'\n'"$expected_values"
fi

echo "== The main program runs on"
# The main program that the wizard starts runs on after the wizard has ended.
# Neither the first wizard's mutex nor any handle to it that the main program
# might have inherited may then keep a new start of the wizard from showing.
running="$folder_unix/standin-running.txt"
touch "$folder_unix/standin-stay.txt"
if start_wizard "$folder_win"; then
    click_button "${cancel[@]}"
    wait_wizard
    for _ in $(seq 100); do
        [ -e "$running" ] && break
        sleep 0.1
    done
    if [ "$status" != 0 ] || [ ! -e "$running" ]; then
        fail "the wizard's exit: $status; the main program running: $([ -e "$running" ] && echo yes || echo no)"
    elif start_wizard "$folder_win"; then
        if [ -e "$running" ]; then
            pass "a new start shows its window while the main program runs"
        else
            fail "the main program ended before the new start was checked"
        fi
        # The stand-in ends once told to, which shows that it was still running.
        rm -f "$folder_unix/standin-stay.txt"
        for _ in $(seq 100); do
            [ -e "$running" ] || break
            sleep 0.1
        done
        [ ! -e "$running" ] || fail "the stand-in main program did not end"
        click_button "${cancel[@]}"
        wait_wizard
        [ "$status" = 0 ] || fail "the new wizard's exit: $status"
    else
        fail "a new start shows no window while the main program runs"
    fi
else
    fail "no window titled 'Vantorel Wizard'"
fi
rm -f "$folder_unix/standin-stay.txt"

echo "== Answers saved from a walk and applied unattended"
# A walk saves its answers with /save-answers; applied with /answers, with no
# display, in the Windows form of the options, they write the registry values
# the walk wrote.  While a wizard is open they are refused with 3.
registry_values() {
    wine reg query "$key" 2>/dev/null | tr -d '\r' | awk 'NF >= 3 && $2 ~ /^REG_/ { name = $1; $1 = ""; $2 = ""; sub(/^ +/, ""); print name, $0 }' | sort
}
answers_unix="$folder_unix/answers.ini"
answers_win="$folder_win\\answers.ini"
log_unix="$folder_unix/answers-log.txt"
log_win="$folder_win\\answers-log.txt"
wine reg delete "$key" /f >/dev/null 2>&1 || true
rm -f "$folder_unix/standin-runs.txt" "$answers_unix"
# Run from elsewhere with no display; sets status.
apply_answers() {
    status=0
    (cd "$tmp" && env -u DISPLAY timeout 60 wine "$folder_win\\VantorelWizard.exe" "$@" </dev/null \
        >"$tmp/answers.out" 2>&1) || status=$?
}
(cd "$tmp" && exec wine "$folder_win\\VantorelWizard.exe" "/save-answers=$answers_win" >"$tmp/wizard.log" 2>&1) &
wizard_pid=$!
window=$(wizard_window)
if [ -n "$window" ]; then
    origin_x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $4 }')
    origin_y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')
    sleep 1
    printf 'RunAtStartup = yes\r\n' >"$tmp/open.ini"
    apply_answers "/answers=$(winepath -w "$tmp/open.ini")" /no-start
    if [ "$status" = 3 ]; then pass "answers refused with 3 while a wizard is open"; else fail "answers with a wizard open: $status"; fi
    click_button "${next[@]}"
    click_at 61 243 # chkIEFavSheild
    for _ in 2 3 4 5 6; do click_button "${next[@]}"; done
    click_at 23 256 # chkAutomaticScanYesOrNo
    click_at 182 357 # the day list
    xdotool key End Return
    sleep 0.3
    xdotool key Tab space
    sleep 0.3
    click_button "${next[@]}"
    click_button "${next[@]}"
    expect_handoff "walk with /save-answers: " "$folder_win" "$folder_unix"
    walked=$(registry_values)
    if [ "$(wc -l <<<"$walked")" = 17 ] && grep -qx 'chkIEFavSheild 1' <<<"$walked" &&
        grep -qx 'Day 8' <<<"$walked"; then
        pass "the walk wrote its 17 values"
    else
        fail "the walk's values:"$'\n'"$walked"
    fi
    if [ -s "$answers_unix" ] && grep -q '^Day = Dated' "$answers_unix"; then
        pass "the walk saved its answers"
    else
        fail "no answers saved: $(cat "$answers_unix" 2>/dev/null)"
    fi
    wine reg delete "$key" /f >/dev/null 2>&1 || true
    rm -f "$folder_unix/standin-runs.txt"
    apply_answers "/answers=$answers_win" "/LOG=$log_win"
    if [ "$status" = 0 ]; then pass "/answers exited with 0"; else fail "/answers: $status: $(cat "$tmp/answers.out" "$log_unix")"; fi
    applied=$(registry_values)
    if [ "$applied" = "$walked" ]; then
        pass "/answers wrote the values the walk wrote"
    else
        fail "/answers wrote:"$'\n'"$applied"$'\n'"the walk:"$'\n'"$walked"
    fi
    if [ "$(standin_runs "$folder_unix")" = "$(printf '0\t%s' "$folder_win")" ]; then
        pass "/answers started Vantorel.exe once"
    else
        fail "/answers: Vantorel.exe starts: $(standin_runs "$folder_unix")"
    fi
    if grep -q 'were written to HKEY_CURRENT_USER' "$log_unix"; then pass "/log holds the line"; else fail "/log: $(cat "$log_unix" 2>/dev/null)"; fi
    # A wrong file: nothing written, each problem on its line.
    wine reg delete "$key" /f >/dev/null 2>&1 || true
    printf '\xEF\xBB\xBF[Answers]\r\nAutomaticScan = yes\r\nDay = Dated\r\nTime = 25:00\r\n' >"$tmp/wrong.ini"
    apply_answers "/answers=$(winepath -w "$tmp/wrong.ini")" "/log=$log_win"
    if [ "$status" = 1 ] && grep -q 'wrong.ini:3: Date: a Dated schedule needs a date' "$log_unix" &&
        grep -q 'wrong.ini:4: Time: 25:00 is out of range' "$log_unix" && [ -z "$(registry_values)" ]; then
        pass "a wrong answers file: status 1, its problems, nothing written"
    else
        fail "a wrong answers file: $status: $(cat "$log_unix" 2>/dev/null)"
    fi
    apply_answers '/?' "/log=$log_win"
    if [ "$status" = 0 ] && grep -q '^  3  a wizard is open' "$log_unix"; then pass "/? shows the usage and exit codes"; else fail "/?: $status"; fi
else
    fail "no window titled 'Vantorel Wizard' for /save-answers"
    kill "$wizard_pid" 2>/dev/null || true
fi

echo "== A folder past 260 characters"
# Deep installation folders pass the classic path limit: 314 characters with
# the drive, 333 with the program's name.
long_win='C:'
long_unix=$WINEPREFIX/drive_c
for part in 'Vantorel installation folder one of five, with a long name' \
    'Vantorel installation folder two of five, with a long name' \
    'Vantorel installation folder three of five, with a long name' \
    'Vantorel installation folder four of five, with a long name' \
    'Vantorel installation folder five of five, with a long name, Zoë Вантора'; do
    long_win+="\\$part"
    long_unix+="/$part"
done
echo "${#long_win} characters"
mkdir -p "$long_unix"
cp "$tmp/VantorelWizard.exe" "$build/tests/Vantorel.exe" "$long_unix/"
# The shell is asked to start the program by its short name, in its folder's
# short name.  Wine then fails at random to start a program whose long name
# passes 260 characters: its process creation looks the long name up into a
# buffer of 260 characters and, when it does not fit, goes on with what the
# buffer held before.  What the wizard asked is read from Wine's trace of
# the shell (its five folders each by a short name); the start itself is
# checked where Wine makes it.
if start_wizard "$long_win" -all,+exec; then
    click_button "${cancel[@]}"
    wait_wizard
    if [ "$status" = 0 ]; then pass "long folder: the wizard exited with status 0"; else fail "long folder: the wizard's exit: $status"; fi
    asked=$(tr -d '\r' <"$tmp/wizard.log" | sed -n 's/.*trace:exec:SHELL_execute mask=.* file=L"\([^"]*\)" parm=L"" dir=L"\([^"]*\)" .*/\1|\2/p')
    short_dir=${asked#*|}
    if [ "$(printf '%s\n' "$asked" | wc -l)" = 1 ] && [ "${asked%%|*}" = "$short_dir\\\\Vantorel.exe" ] &&
        printf '%s' "$short_dir" | grep -Eq '^C:(\\\\[A-Z0-9]{1,6}~[A-Z0-9]{1,3}){5}$'; then
        pass "long folder: the shell asked once to start Vantorel.exe in the wizard's folder, by its short name"
    else
        fail "long folder: what the shell was asked: '$asked'"
    fi
    ran=$(standin_runs "$long_unix")
    if [ -z "$ran" ]; then
        echo "  (Wine did not start it: its image path past 260 characters)"
    elif [ "$ran" = "$(printf '0\t%s' "$long_win")" ]; then
        pass "long folder: Vantorel.exe started once, with no arguments, in the wizard's folder"
    else
        fail "long folder: Vantorel.exe starts: '$ran'"
    fi
else
    fail "long folder: no window titled 'Vantorel Wizard'"
    kill "$wizard_pid" 2>/dev/null || true
fi

echo "== Cyrillic, Japanese and Chinese"
# After the other runs of the wizard on this display: once Wine has run a
# program in the Japanese locale, a wizard in a folder with Cyrillic letters
# in its name no longer started the main program.
# The texts in the wizard's label fonts, laid out by Windows' own platform of
# Qt on desktops in each of the three languages: every character drawn with a
# glyph of the font it falls to, none with the missing-glyph box.
for desktop in ru_RU ja_JP zh_CN; do
    report=$tmp/scriptglyphs-$desktop.txt
    if (cd "$tmp" && LC_ALL=$desktop.UTF-8 timeout 120 wine "$build/tests/scriptglyphs.exe" \
        -o "$(winepath -w "$report"),txt" </dev/null >/dev/null 2>&1); then
        pass "$desktop desktop: the texts drawn with real glyphs ($(tr -d '\r' <"$report" |
            grep -o 'drawn with .*' | sed 's/^drawn with //; s/, /\n/g' | sort -u | paste -sd, -))"
    else
        grep -E '^(FAIL|QINFO|   Loc)' "$report" >&2 || true
        fail "$desktop desktop: texts drawn without their glyphs"
    fi
done
# The wizard on a Japanese desktop speaks Japanese.  Wine reads its command
# line in the character set of the locale named, which this machine need not
# have generated: the wizard runs from a folder with a plain name.
mkdir -p "$WINEPREFIX/drive_c/Vantorel"
cp "$tmp/VantorelWizard.exe" "$build/tests/Vantorel.exe" "$WINEPREFIX/drive_c/Vantorel/"
(cd "$tmp" && exec env LC_ALL=ja_JP.UTF-8 wine 'C:\Vantorel\VantorelWizard.exe' >"$tmp/wizard-ja.log" 2>&1) &
wizard_pid=$!
window=
# xdotool matches the title that X keeps in Latin-1, where the Japanese
# letters are lost; the window's own name in UTF-8 is compared.  Wine's
# first start in another locale takes longer than the others.
for _ in $(seq 1200); do
    window=$(xdotool search --onlyvisible --name '^Vantorel ' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && [ "$(xdotool getwindowname "$window")" = 'Vantorel ウィザード' ] && break
    window=
    sleep 0.1
done
if [ -n "$window" ]; then
    pass "a Japanese desktop: the window titled 'Vantorel ウィザード'"
    origin_x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $4 }')
    origin_y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')
    sleep 1
    import -window root "$build/wine-wizard-ja.png" 2>/dev/null || true
    click_button "${cancel[@]}"
    wait_wizard
    [ "$status" = 0 ] || fail "the Japanese wizard's exit: $status"
else
    fail "a Japanese desktop: no window titled 'Vantorel ウィザード'"
    sed 's/^/  wizard: /' "$tmp/wizard-ja.log" >&2 || true
    { xdotool search --name . 2>/dev/null || true; } | while read -r w; do
        echo "  window $w: $(xdotool getwindowname "$w" 2>/dev/null)" >&2
    done
    import -window root "$build/wine-wizard-ja.png" 2>/dev/null || true
    kill "$wizard_pid" 2>/dev/null || true
    # A wizard still starting would keep the next one from opening.
    wine taskkill /f /im VantorelWizard.exe >/dev/null 2>&1 || true
fi

echo "== The wizard on small screens at the desktop's scale"
# Windows at 150 % on 1366x768 and at 200 % on 1280x1024 (LogPixels 144 and
# 192): the window comes up whole at the largest scale that fits, its buttons
# on the screen, and a click on Next changes the page (leaving the first
# step's page writes its check boxes).
kill "$wm_pid" 2>/dev/null || true
kill "$xvfb_pid" 2>/dev/null || true
wait "$wm_pid" "$xvfb_pid" 2>/dev/null || true
wm_pid=
xvfb_pid=
scaled_walk() {
    local dpi=$1 width=$2 height=$3 expected_width=$4
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    Xvfb "$display" -screen 0 "${width}x${height}x24" -noreset -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    wineserver -p </dev/null >/dev/null 2>&1
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wine reg delete "$key" /f >/dev/null 2>&1 || true
    env -u FONTCONFIG_FILE openbox >/dev/null 2>&1 &
    wm_pid=$!
    sleep 1
    (cd "$tmp" && exec wine "$folder_win\\VantorelWizard.exe" >"$tmp/wizard-$dpi.log" 2>&1) &
    local pid=$! window
    window=$(wizard_window)
    if [ -z "$window" ]; then
        fail "LogPixels $dpi: no window"
        kill "$pid" 2>/dev/null || true
    else
        sleep 1
        local info x y w h
        info=$(xwininfo -id "$window")
        x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
        y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
        w=$(awk '/Width:/ { print $2 }' <<<"$info")
        h=$(awk '/Height:/ { print $2 }' <<<"$info")
        import -window root "$build/wine-wizard-$dpi.png" 2>/dev/null || true
        if [ "$w" = "$expected_width" ]; then
            pass "LogPixels $dpi on ${width}x${height}: the window $w px wide"
        else
            fail "LogPixels $dpi on ${width}x${height}: the window is $w px wide, not $expected_width"
        fi
        # The buttons' row, 496 to 516 at scale 1, lies inside the screen.
        if [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$width" ] && [ $((y + h)) -le "$height" ]; then
            pass "LogPixels $dpi: the window and its buttons on the screen at $x,$y ${w}x${h}"
        else
            fail "LogPixels $dpi: the window at $x,$y ${w}x${h} leaves the ${width}x${height} screen"
        fi
        # Places at scale 1, scaled as the window is.
        scaled() { echo "$((x + $1 * w / 644)) $((y + $2 * w / 644))"; }
        scaled_click() {
            xdotool mousemove $(scaled 300 505); sleep 0.2
            xdotool mousemove $(scaled "$1" "$2"); sleep 0.2
            xdotool click 1; sleep 0.4
        }
        scaled_click 567 506
        scaled_click 567 506
        if wine reg query "$key" /v chkIEFavSheild 2>/dev/null | grep -q REG_SZ; then
            pass "LogPixels $dpi: Next changes the page"
        else
            fail "LogPixels $dpi: Next did not change the page"
        fi
        scaled_click 61 506
        for _ in $(seq 150); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$pid" 2>/dev/null || true
    fi
    kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true
    wait "$wm_pid" "$xvfb_pid" 2>/dev/null || true
    wm_pid=
    xvfb_pid=
}
scaled_walk 144 1366 768 805
scaled_walk 192 1280 1024 1127
wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true

# The closing line, in the form test runners close with.
echo "windows: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
