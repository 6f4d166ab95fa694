#!/usr/bin/env bash
# Draws the Windows icon paket/vornak.ico (16 to 256 pixels) from the
# program's icon paket/vornak.svg. Run it after a change of the SVG and commit
# both files.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakete.sh
pakete_installieren --no-install-recommends librsvg2-bin icoutils
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
bilder=()
for n in 16 24 32 48 64 256; do
    rsvg-convert -w "$n" -h "$n" paket/vornak.svg -o "$tmp/$n.png"
    bilder+=("$tmp/$n.png")
done
# The large picture stays PNG inside the icon, the small ones are bitmaps.
icotool -c -o paket/vornak.ico "${bilder[@]:0:5}" -r "${bilder[5]}"
echo "paket/vornak.ico"
