#!/usr/bin/env bash
# Builds the Qt modules the windows need (Core, Gui, Widgets, PrintSupport,
# Test; the Windows, offscreen and minimal platform plugins, the Windows
# styles) for 64-bit Windows with Debian's MinGW-w64 compilers, from the source
# of the Qt that Debian ships, and installs them into a cache folder of the
# user's:
#
#   ${XDG_CACHE_HOME:-~/.cache}/vornak/qt-<version>-mingw64
#
# Qt's host tools (moc, rcc, uic) come from the machine's qt6-base-dev, so the
# source is that package's exact version. It is fetched through apt with a
# source list of its own in the work folder; the machine's apt configuration
# stays as it is. A run that finds the finished cache does nothing.
#
#   scripts/qt-windows.sh            builds the cache when it is missing
#   scripts/qt-windows.sh --ordner   prints the cache folder (built or not)
#   scripts/qt-windows.sh --da       status 0 when the cache is complete
#
# The first run takes about 30 to 50 minutes on two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
QUELLE_PAKET=qt6-base

# The version of the host Qt; the Windows Qt is built from the same source.
host_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true
}

CACHE_WURZEL="${XDG_CACHE_HOME:-$HOME/.cache}/vornak"
# Every switch below is part of the stamp: a change of them builds anew.
SCHALTER=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_direct2d=OFF
    # Debian's source leaves out the tablet library of the Windows plugin.
    -DFEATURE_tabletevent=OFF
    # Qt's own copies of the image and text libraries: no further DLLs.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)

qt_version_upstream() {
    local v="$1"
    v="${v#*:}"
    v="${v%%-*}"
    echo "${v%%+*}"
}

ordner_fuer() {
    echo "$CACHE_WURZEL/qt-$(qt_version_upstream "$1")-mingw64"
}

stempel_text() {
    printf 'qt6-base %s\n%s\n' "$1" "${SCHALTER[*]}"
}

cache_da() {
    local v="$1" o
    o="$(ordner_fuer "$v")"
    [ -f "$o/vornak-qt.stamp" ] && [ "$(cat "$o/vornak-qt.stamp")" = "$(stempel_text "$v")" ] &&
        [ -f "$o/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]
}

VERSION="$(host_version)"
case "${1:-}" in
    --ordner)
        [ -n "$VERSION" ] || { echo "qt6-base-dev is not installed" >&2; exit 1; }
        ordner_fuer "$VERSION"
        exit 0 ;;
    --da)
        [ -n "$VERSION" ] && cache_da "$VERSION"
        exit $? ;;
    "") ;;
    *) echo "Aufruf: $0 [--ordner | --da]" >&2; exit 2 ;;
esac

. scripts/pakete.sh
pakete_installieren --no-install-recommends cmake ninja-build dpkg-dev qt6-base-dev \
    qt6-base-dev-tools g++-mingw-w64-x86-64-posix
VERSION="$(host_version)"
ZIEL="$(ordner_fuer "$VERSION")"
if cache_da "$VERSION"; then
    echo "Qt for Windows is there: $ZIEL"
    exit 0
fi

ARBEIT="$CACHE_WURZEL/qt-arbeit-$(qt_version_upstream "$VERSION")"
mkdir -p "$ARBEIT"
echo "Building Qt $VERSION for Windows into $ZIEL (work folder $ARBEIT)"
beginn=$SECONDS

# The source through a private source list: its own package lists and caches
# in the work folder, Debian's archive key of the machine.
QUELLE="$ARBEIT/quelle"
if [ ! -f "$QUELLE/fertig" ]; then
    rm -rf "$QUELLE" "$ARBEIT/apt"
    mkdir -p "$ARBEIT/apt/lists/partial" "$ARBEIT/apt/cache/archives/partial" "$QUELLE"
    SUITE="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
    cat >"$ARBEIT/apt/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $SUITE main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $SUITE-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security $SUITE-security main
EOF
    APT=(-o "Dir::Etc::SourceList=$ARBEIT/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
         -o "Dir::State::Lists=$ARBEIT/apt/lists" -o "Dir::Cache=$ARBEIT/apt/cache"
         -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
    # apt hands downloads to its own user, who may not enter a folder of root's.
    if [ "$(id -u)" -eq 0 ]; then APT+=(-o APT::Sandbox::User=root); fi
    apt-get "${APT[@]}" -qq update
    (cd "$QUELLE" && apt-get "${APT[@]}" -qq source "$QUELLE_PAKET=$VERSION" >/dev/null)
    touch "$QUELLE/fertig"
fi
QTBASE="$(find "$QUELLE" -mindepth 1 -maxdepth 1 -type d -name "$QUELLE_PAKET-*" | head -n1)"
[ -n "$QTBASE" ] || { echo "The source of $QUELLE_PAKET was not unpacked in $QUELLE" >&2; exit 1; }
# The Direct2D platform plugin is left out (a plugin the program does not
# use). Qt 6.4's font code takes that feature for DirectWrite, though
# PrintSupport and the Windows plugin use DirectWrite whenever it is there:
# the font code is built as with Direct2D.
sed -i 's/CONDITION QT_FEATURE_direct2d AND QT_FEATURE_directwrite/CONDITION QT_FEATURE_directwrite/' \
    "$QTBASE/src/gui/CMakeLists.txt"
sed -i -e 's/QT_CONFIG(directwrite) && QT_CONFIG(direct2d)/QT_CONFIG(directwrite)/' \
    -e 's/^#if QT_CONFIG(direct2d)$/#if QT_CONFIG(directwrite)/' \
    "$QTBASE"/src/gui/text/windows/qwindowsfontdatabase.cpp \
    "$QTBASE"/src/gui/text/windows/qwindowsfontdatabasebase.cpp
# Without OpenGL, the Windows plugin must not ask for the dynamic OpenGL
# library (a feature that stays on by default).
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
    "$QTBASE"/src/plugins/platforms/windows/qwindowswindow.cpp

# The compilers; Qt's DLLs use the shared C++ runtime of MinGW, which goes
# beside them in the program folder.
cat >"$ARBEIT/toolchain.cmake" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

HOST_CMAKE="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
[ -f "$HOST_CMAKE/Qt6/Qt6Config.cmake" ] || { echo "No host Qt in $HOST_CMAKE" >&2; exit 1; }
BAU="$ARBEIT/bau"
rm -rf "$ZIEL"
nice -n 10 cmake -S "$QTBASE" -B "$BAU" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ARBEIT/toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$ZIEL" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE" \
    "${SCHALTER[@]}" >"$ARBEIT/configure.log" 2>&1 ||
    { tail -n 40 "$ARBEIT/configure.log"; echo "Configuring Qt failed: $ARBEIT/configure.log" >&2; exit 1; }
nice -n 10 cmake --build "$BAU" -j"$(nproc)" >"$ARBEIT/build.log" 2>&1 ||
    { tail -n 40 "$ARBEIT/build.log"; echo "Building Qt failed: $ARBEIT/build.log" >&2; exit 1; }
cmake --install "$BAU" >"$ARBEIT/install.log" 2>&1 ||
    { tail -n 40 "$ARBEIT/install.log"; echo "Installing Qt failed" >&2; exit 1; }
stempel_text "$VERSION" >"$ZIEL/vornak-qt.stamp"
# The build tree is large; the cache alone is what the project uses.
rm -rf "$ARBEIT"
echo "Qt for Windows built in $(((SECONDS - beginn) / 60)) minutes: $ZIEL"
