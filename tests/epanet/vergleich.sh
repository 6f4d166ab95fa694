#!/usr/bin/env bash
# The comparison with EPANET: writes the networks, then solves them with
# epanet-js (installed by scripts/test.sh with "npm ci" in this folder).
#   vergleich.sh EPANET_VERGLEICH NODE ORDNER
set -euo pipefail
hier="$(cd "$(dirname "$0")" && pwd)"
if [ ! -d "$hier/node_modules/epanet-js" ]; then
    echo "epanet-js fehlt: (cd tests/epanet && npm ci) oder scripts/test.sh" >&2
    exit 1
fi
rm -rf "$3"
mkdir -p "$3"
"$1" "$3"
"$2" "$hier/vergleich.mjs" "$3"
