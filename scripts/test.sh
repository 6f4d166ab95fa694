#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs all tests. Any failure or sanitizer
# report ends with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --tests
# epanet-js for the comparison with EPANET, at the version of the lock file.
if [ ! -d tests/epanet/node_modules/epanet-js ] ||
    [ tests/epanet/package-lock.json -nt tests/epanet/node_modules/epanet-js ]; then
    (cd tests/epanet && npm ci --no-audit --no-fund)
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORNAK_SANITIZE=ON -DVORNAK_STRENG=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
# Without intercept_tls_get_addr=0 the leak check itself crashes at the exit of
# a test that loaded a library with thread-local storage at run time (Qt's
# CUPS print support on a machine with a printer): the sanitizer misreads the
# bounds of such storage ("Tracer caught signal 11"). Leaks are still found.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:halt_on_error=1:intercept_tls_get_addr=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
