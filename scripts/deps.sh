#!/usr/bin/env bash
# Installs the packages the build, the program and the tests need, only when
# they are missing (Debian 12 / Ubuntu). --tests adds those of the tests,
# --paket those of the package check.
set -euo pipefail

PAKETE=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-translations-l10n libgl-dev libgtest-dev
        libgmock-dev libbenchmark-dev clang fonts-liberation fonts-crosextra-carlito fonts-dejavu-core)
# The package check (scripts/paket.sh, also a test) validates the desktop entry
# and reads the libraries' package dependencies.
case "${1:-}" in
    --tests) PAKETE+=(locales python3 poppler-utils desktop-file-utils dpkg-dev) ;;
    --paket) PAKETE+=(desktop-file-utils dpkg-dev) ;;
esac

fehlend=()
for p in "${PAKETE[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done

als_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ ${#fehlend[@]} -gt 0 ]; then
    echo "Installing: ${fehlend[*]}"
    als_root apt-get update -qq
    als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${fehlend[@]}"
fi

# The file tests also run under a German locale (decimal comma) when it exists.
if [ "${1:-}" = "--tests" ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    if [ -f /etc/locale.gen ]; then
        als_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
        grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | als_root tee -a /etc/locale.gen >/dev/null
        als_root locale-gen >/dev/null || true
    fi
fi
