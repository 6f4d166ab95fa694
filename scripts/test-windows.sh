#!/usr/bin/env bash
# Cross-builds the core, the batch program and their tests for 64-bit Windows
# with MinGW-w64 and runs the tests under Wine through ctest. Installs what is
# missing (Debian 12 / Ubuntu). Any failing test ends with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")/.."

PAKETE=(cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 googletest)
. scripts/pakete.sh
pakete_installieren --no-install-recommends "${PAKETE[@]}"

BUILD=build-windows
mkdir -p "$BUILD"
# A Wine prefix of its own inside the build folder, created once, quietly
# (without the .NET and HTML engines, which console programs do not need).
export WINEPREFIX="$PWD/$BUILD/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    wineboot -i >/dev/null 2>&1
fi
# One persistent Wine server for all the test processes; stopped at the end.
# "wineserver -p" does not make a server persistent that is already running
# (the one that created the prefix lingers a few seconds, one of an earlier
# run may be left): that one is ended first. Without a persistent server every
# test process starts a server of its own while the last one may be shutting
# down, and loses its connection to it ("wine client error").
wineserver -k >/dev/null 2>&1 || true
wineserver -w
wineserver -p >/dev/null 2>&1
trap 'wineserver -k || true' EXIT

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
      -DCMAKE_BUILD_TYPE=Release -DVORNAK_GUI=OFF \
      -DVORNAK_GTEST_SOURCE=/usr/src/googletest >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
# Wine's own services start with the first program: before the timed tests.
# Their output goes nowhere: a service that kept ctest's pipe open would hold
# it up.
wine "$BUILD/bin/vornak.exe" --version </dev/null >/dev/null 2>&1
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"
