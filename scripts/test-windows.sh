#!/usr/bin/env bash
# Cross-builds the program and its tests for 64-bit Windows with MinGW-w64 and
# runs the tests under Wine through ctest. Installs what is missing (Debian 12
# / Ubuntu). Any failing test ends with a non-zero status.
#
# With the Qt for Windows in the user's cache (scripts/qt-windows.sh) the
# build has the windows: the GUI tests run too (offscreen, under Wine), the
# report of the Windows program is compared with the Linux one, and the
# installer is built and checked in a fresh Wine prefix. Without that Qt the
# windows are skipped, and the last line says so.
#
#   scripts/test-windows.sh             with the windows when the Qt cache is there
#   scripts/test-windows.sh --qt        builds the Qt cache first when it is missing
#   scripts/test-windows.sh --ohne-qt   the core, the batch program and their tests only
set -euo pipefail
cd "$(dirname "$0")/.."

QT_MODUS=vorhanden
case "${1:-}" in
    --qt) QT_MODUS=bauen ;;
    --ohne-qt) QT_MODUS=ohne ;;
    "") ;;
    *) echo "Aufruf: $0 [--qt | --ohne-qt]" >&2; exit 2 ;;
esac

PAKETE=(cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 googletest)
. scripts/pakete.sh
pakete_installieren --no-install-recommends "${PAKETE[@]}"

if [ $QT_MODUS = bauen ]; then bash scripts/qt-windows.sh; fi
GUI=OFF
QT_ARG=()
if [ $QT_MODUS != ohne ] && bash scripts/qt-windows.sh --da; then
    GUI=ON
    QT_ARG=(-DVORNAK_QT_WINDOWS="$(bash scripts/qt-windows.sh --ordner)")
    # the files that go beside the program, and the comparison with Linux
    pakete_installieren --no-install-recommends qt6-base-dev qt6-translations-l10n \
        fonts-liberation fonts-crosextra-carlito fonts-dejavu-core poppler-utils
fi

BUILD=build-windows
mkdir -p "$BUILD"
# A build of the other kind (with or without the windows) starts afresh.
if [ -f "$BUILD/CMakeCache.txt" ] && ! grep -q "^VORNAK_GUI:BOOL=$GUI\$" "$BUILD/CMakeCache.txt"; then
    rm -rf "$BUILD/CMakeCache.txt" "$BUILD/CMakeFiles"
fi
# A Wine prefix of its own inside the build folder, created once, quietly
# (without the .NET and HTML engines, which these programs do not need).
export WINEPREFIX="$PWD/$BUILD/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    wineboot -i >/dev/null 2>&1
fi
# One persistent Wine server for the build (which draws the manual pages under
# Wine) and all test processes; stopped at the end. "wineserver -p" does not
# make a server persistent that is already running (the one that created the
# prefix lingers a few seconds, one of an earlier run may be left): that one
# is ended first. Without a persistent server every test process starts a
# server of its own while the last one may be shutting down, and loses its
# connection to it ("wine client error").
wineserver -k >/dev/null 2>&1 || true
wineserver -w
wineserver -p >/dev/null 2>&1
trap 'wineserver -k || true' EXIT
# Wine's own services start with the first program and keep its standard
# output: started here with theirs going nowhere, so that neither ninja (which
# runs the manual's drawing program under Wine) nor ctest waits for a pipe a
# service holds open, and before the timed tests.
wine cmd /c exit </dev/null >/dev/null 2>&1

LAUNCHER=()
if command -v ccache >/dev/null; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
      -DCMAKE_BUILD_TYPE=Release -DVORNAK_GUI=$GUI "${QT_ARG[@]}" "${LAUNCHER[@]}" \
      -DVORNAK_GTEST_SOURCE=/usr/src/googletest >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"

if [ $GUI = OFF ]; then
    echo "Windows GUI tests: SKIPPED (no Qt for Windows in the cache; scripts/qt-windows.sh builds it)"
    exit 0
fi

# The report of the Windows program has the same text as the Linux one (the
# line with the date and time aside). Windows' font engine sets a line of the
# proportional font up to a point narrower, so pdftotext may lay the words out
# with one blank more or less: runs of blanks count as one.
LINUX_VORNAK=""
for b in build-asan build; do
    if [ -x "$b/bin/vornak-gui" ]; then LINUX_VORNAK="$b/bin/vornak"; break; fi
done
if [ -n "$LINUX_VORNAK" ]; then
    vergleich="$BUILD/berichtvergleich"
    mkdir -p "$vergleich"
    for beispiel in examples/*.dp; do
        name="$(basename "$beispiel" .dp)"
        wine "$BUILD/bin/vornak.exe" --calc "$beispiel" --report "$vergleich/$name-windows.pdf"
        QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$LINUX_VORNAK" --calc "$beispiel" \
            --report "$vergleich/$name-linux.pdf"
        for s in windows linux; do
            pdftotext -layout "$vergleich/$name-$s.pdf" - |
                sed -E -e 's/[0-9]{2}\.[0-9]{2}\.[0-9]{4} [0-9]{2}:[0-9]{2}/DATUM/' -e 's/ +/ /g' \
                    >"$vergleich/$name-$s.txt"
        done
        diff -u "$vergleich/$name-linux.txt" "$vergleich/$name-windows.txt" ||
            { echo "The Windows report of $name differs from the Linux one" >&2; exit 1; }
    done
    echo "Windows reports: same text as on Linux ($(ls examples/*.dp | wc -l) examples)"
else
    echo "Windows reports against Linux: SKIPPED (no Linux build with the windows; scripts/test.sh makes one)"
fi

# The installer of this build, installed and uninstalled in a fresh prefix.
wineserver -k || true
bash scripts/windows-installer.sh --bau "$BUILD" --pruefen
echo "Windows GUI tests: passed"
