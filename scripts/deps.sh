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
    --tests) PAKETE+=(locales python3 poppler-utils desktop-file-utils dpkg-dev nodejs) ;;
    --paket) PAKETE+=(desktop-file-utils dpkg-dev) ;;
esac

. "$(dirname "$0")/pakete.sh"
pakete_installieren "${PAKETE[@]}"

# The comparison with EPANET installs epanet-js with npm: Debian's npm, unless
# the Node.js on the machine brings its own.
if [ "${1:-}" = "--tests" ] && ! command -v npm >/dev/null 2>&1; then
    pakete_installieren npm
fi

# The file tests also run under a German locale (decimal comma) when it exists.
if [ "${1:-}" = "--tests" ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    if [ -f /etc/locale.gen ]; then
        als_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
        grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | als_root tee -a /etc/locale.gen >/dev/null
        als_root locale-gen >/dev/null || true
    fi
fi
