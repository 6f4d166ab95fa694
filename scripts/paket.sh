#!/usr/bin/env bash
# Builds the Debian package and checks what it holds.
#
#   scripts/paket.sh                 Release build in build-paket/, then
#                                    build-paket/vornak_<version>_<arch>.deb
#   scripts/paket.sh --pruefen BUILD OUT
#                                    packs an existing build BUILD into OUT and
#                                    checks the package (the ctest "paket")
#
# The check: the program, its data files, the manual pages, the link in
# /usr/bin, the desktop entry (desktop-file-validate), the icon, the MIME type
# and the sample projects are in the package, and it depends on Qt 6 and the
# fonts.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--pruefen" ]; then
    build="$2"
    aus="$3"
else
    bash scripts/deps.sh --paket
    build=build-paket
    aus=build-paket
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNAK_TESTS=OFF >/dev/null
    cmake --build "$build"
fi

mkdir -p "$aus"
aus=$(cd "$aus" && pwd)
rm -f "$aus"/vornak_*.deb
(cd "$build" && cpack -G DEB -B "$aus" >/dev/null)
deb=$(ls "$aus"/vornak_*.deb)

fehler=0
liste=$(dpkg-deb -c "$deb")
for eintrag in ./usr/lib/vornak/vornak ./usr/lib/vornak/vornak-gui ./usr/lib/vornak/Userp.txt \
               ./usr/lib/vornak/Fluid.txt ./usr/lib/vornak/Waermekapazitaet.txt \
               ./usr/lib/vornak/Rauigkeit.txt \
               ./usr/lib/vornak/a_Rohre.hlp ./usr/lib/vornak/a_Zeta.hlp \
               ./usr/lib/vornak/1_Info.hlp ./usr/lib/vornak/2_Administration.hlp \
               ./usr/lib/vornak/3_Druckverlust.hlp ./usr/lib/vornak/4_Handbuch1- \
               ./usr/lib/vornak/V-Beispiel- \
               "./usr/bin/vornak -> ../lib/vornak/vornak" \
               ./usr/share/applications/vornak.desktop \
               ./usr/share/icons/hicolor/scalable/apps/vornak.svg \
               ./usr/share/mime/packages/vornak.xml \
               ./usr/share/vornak/examples/Heizung-Einfamilienhaus.dp; do
    if ! grep -qF -- " $eintrag" <<<"$liste"; then
        echo "fehlt im Paket: $eintrag" >&2
        fehler=1
    fi
done

abhaengig=$(dpkg-deb -f "$deb" Depends)
for paket in libqt6widgets6 libqt6printsupport6 fonts-liberation fonts-crosextra-carlito \
             fonts-dejavu-core; do
    if ! grep -qw -- "$paket" <<<"$abhaengig"; then
        echo "fehlt in Depends: $paket ($abhaengig)" >&2
        fehler=1
    fi
done

entpackt=$(mktemp -d)
trap 'rm -rf "$entpackt"' EXIT
dpkg-deb -x "$deb" "$entpackt"
desktop-file-validate "$entpackt/usr/share/applications/vornak.desktop" || fehler=1

[ "$fehler" -eq 0 ] && echo "$deb"
exit "$fehler"
