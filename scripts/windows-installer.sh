#!/usr/bin/env bash
# Builds the Windows installer Vornak-Setup-<version>.exe on Debian 12 / Ubuntu:
# Qt for Windows (once, into the user's cache: scripts/qt-windows.sh), the
# whole program cross-built with MinGW-w64, its installed folder, and the
# installer from paket/vornak.nsi with makensis. Installs what is missing.
#
#   scripts/windows-installer.sh                  build-windows-paket/Vornak-Setup-<version>.exe
#   scripts/windows-installer.sh --pruefen        and checks it under Wine (below)
#   scripts/windows-installer.sh --bau DIR ...    packs an existing cross build with
#                                                 the windows (the test build of CI)
#
# The check installs silently (/S) into a fresh Wine prefix, looks for the
# program folder, the start menu entry and the .dp file type in the prefix's
# registry, writes the heating example's report with the installed program,
# opens the example in its main window on a virtual display (Xvfb; a
# screenshot goes beside the installer), then uninstalls silently and checks
# that the folder, the entry and the file type are gone.
set -euo pipefail
cd "$(dirname "$0")/.."

PRUEFEN=0
BAU=build-windows-paket
EIGENER_BAU=1
while [ $# -gt 0 ]; do
    case $1 in
        --pruefen) PRUEFEN=1 ;;
        --bau) BAU="${2:?--bau braucht einen Ordner}"; EIGENER_BAU=0; shift ;;
        *) echo "Aufruf: $0 [--pruefen] [--bau ORDNER]" >&2; exit 2 ;;
    esac
    shift
done

PAKETE=(cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 nsis qt6-base-dev
        qt6-translations-l10n fonts-liberation fonts-crosextra-carlito fonts-dejavu-core)
[ $PRUEFEN -eq 1 ] && PAKETE+=(xvfb xauth x11-utils imagemagick poppler-utils)
. scripts/pakete.sh
pakete_installieren --no-install-recommends "${PAKETE[@]}"

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A quiet Wine prefix of its own (the build draws the manual pages under Wine).
wine_prefix() {
    export WINEPREFIX="$1"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wineserver -w
    fi
}

if [ $EIGENER_BAU -eq 1 ]; then
    bash scripts/qt-windows.sh
    QT="$(bash scripts/qt-windows.sh --ordner)"
    mkdir -p "$BAU"
    wine_prefix "$PWD/$BAU/wine"
    cmake -S . -B "$BAU" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
          -DCMAKE_BUILD_TYPE=Release -DVORNAK_QT_WINDOWS="$QT" -DVORNAK_TESTS=OFF >/dev/null
    nice -n 10 cmake --build "$BAU" -j"$(nproc)"
    wineserver -k 2>/dev/null || true
fi
grep -q '^VORNAK_GUI:BOOL=ON' "$BAU/CMakeCache.txt" ||
    { echo "$BAU is no build with the windows" >&2; exit 1; }
VERSION="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BAU/CMakeCache.txt")"

# The program folder as installed: exactly what the installer carries.
ORDNER="$PWD/$BAU/ordner"
rm -rf "$ORDNER"
cmake --install "$BAU" --prefix "$ORDNER" --strip >/dev/null
for f in vornak.exe vornak-gui.exe Qt6Core.dll platforms/qwindows.dll translations/qtbase_de.qm \
         Userp.txt examples/Heizung-Einfamilienhaus.dp vornak.ico; do
    [ -f "$ORDNER/$f" ] || { echo "The program folder lacks $f" >&2; exit 1; }
done
ls "$ORDNER"/4_Handbuch*.bmp >/dev/null 2>&1 || { echo "The program folder lacks the manual pages" >&2; exit 1; }

# The uninstaller removes exactly these files and then the folders when empty.
DATEIEN="$PWD/$BAU/deinstallieren.nsh"
(
    cd "$ORDNER"
    find . -type f | sed 's|^\./||' | LC_ALL=C sort | while IFS= read -r f; do
        printf 'Delete "$INSTDIR\\%s"\n' "${f//\//\\}"
    done
    find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r | while IFS= read -r d; do
        printf 'RMDir "$INSTDIR\\%s"\n' "${d//\//\\}"
    done
) >"$DATEIEN"

SETUP="$PWD/$BAU/Vornak-Setup-$VERSION.exe"
makensis -V2 -DVERSION="$VERSION" -DORDNER="$ORDNER" -DDATEIEN="$DATEIEN" -DAUSGABE="$SETUP" \
         paket/vornak.nsi
echo "$SETUP ($(du -h "$SETUP" | cut -f1))"

[ $PRUEFEN -eq 1 ] || exit 0

# ---- the check under Wine, in a fresh prefix ----
PROBE="$(mktemp -d)"
trap 'WINEPREFIX="$PROBE/wine" wineserver -k 2>/dev/null || true; rm -rf "$PROBE"' EXIT
wine_prefix "$PROBE/wine"
fehler=0
nein() { echo "FEHLT: $*" >&2; fehler=1; }
# Each Wine program of the check runs alone: the next one starts after the
# Wine server of the last one has ended. (One that starts while the server
# shuts down may lose its connection to it; and the desktop process that the
# report run starts without a display would take the main window below.)
allein() {
    local s=0
    wine "$@" || s=$?
    wineserver -w
    return $s
}

allein "$SETUP" /S
PROG="$WINEPREFIX/drive_c/Program Files/Vornak"
WPROG='C:\Program Files\Vornak'
STARTMENUE="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vornak.lnk"
for f in vornak.exe vornak-gui.exe Deinstallieren.exe Qt6Widgets.dll platforms/qwindows.dll \
         styles/qwindowsvistastyle.dll translations/qtbase_de.qm fonts/LiberationMono-Regular.ttf \
         Fluid.txt examples/Heizung-Einfamilienhaus.dp; do
    [ -f "$PROG/$f" ] || nein "installed file $f"
done
[ -f "$STARTMENUE" ] || nein "start menu entry $STARTMENUE"
# (a value's text first, then searched: see the report text below)
regwert() {
    local w
    w="$(allein reg query "$1" /ve 2>/dev/null | tr -d '\r')" || true
    printf '%s\n' "$w"
}
regwert 'HKLM\Software\Classes\.dp' | grep -q 'Vornak\.Projekt' || nein "file type .dp"
regwert 'HKLM\Software\Classes\Vornak.Projekt\shell\open\command' |
    grep -qF "\"$WPROG\\vornak-gui.exe\" \"%1\"" || nein "open command of .dp files"
deinst="$(allein reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vornak' \
    /v UninstallString 2>/dev/null)" || true
grep -q 'Deinstallieren.exe' <<<"$deinst" || nein "uninstall entry"

# The installed program writes the report of the heating example.
allein "$PROG/vornak.exe" --calc "$WPROG\\examples\\Heizung-Einfamilienhaus.dp" \
     --report 'C:\bericht.pdf' || nein "report of the installed program (status $?)"
if [ -f "$WINEPREFIX/drive_c/bericht.pdf" ]; then
    # (the text first: "grep -q" ends early, and pdftotext's broken pipe would
    # count as a failure)
    text="$(pdftotext "$WINEPREFIX/drive_c/bericht.pdf" -)"
    grep -q 'DRUCKVERLUSTE IN ROHR' <<<"$text" || nein "report text"
else
    nein "report file"
fi

# The installed program opens the example in its main window, through the
# launcher as a command line would, and as the .dp association does.
BILD="$PWD/$BAU/installiert-hauptfenster.png"
xvfb-run -a -s '-screen 0 1600x1000x24' bash -c '
    wine "$1/vornak.exe" "$2\\examples\\Heizung-Einfamilienhaus.dp" &
    for i in $(seq 1 90); do
        if xwininfo -root -tree | grep -q "Heizung-Einfamilienhaus"; then
            sleep 2
            import -window root "$3" 2>/dev/null || true
            wineserver -k
            exit 0
        fi
        sleep 1
    done
    wineserver -k
    exit 1' fenster "$PROG" "$WPROG" "$BILD" || nein "main window with the heating example"

# (the uninstaller copies itself away and runs from there: the wait after it
# covers that copy too)
allein "$PROG/Deinstallieren.exe" /S
sleep 2
wineserver -w
[ -e "$PROG" ] && nein "program folder removed by the uninstaller: $(ls -A "$PROG" | head -5)"
[ -e "$STARTMENUE" ] && nein "start menu entry removed"
regwert 'HKLM\Software\Classes\.dp' | grep -q 'Vornak' && nein "file type removed"
allein reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vornak' >/dev/null 2>&1 &&
    nein "uninstall entry removed"

if [ $fehler -ne 0 ]; then
    echo "Installer check failed" >&2
    exit 1
fi
echo "Installer check passed: installed, start menu entry, .dp type, report, main window ($BILD), uninstalled"
