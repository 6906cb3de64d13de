#!/usr/bin/env bash
# Builds the benchmarks in an optimised tree and runs every one of them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh bench
bash scripts/build.sh build-bench -DABE_BUILD_TESTS=OFF -DABE_BENCH=ON -DCMAKE_BUILD_TYPE=Release
for bench in build-bench/bin/bench_*; do
    echo "== $(basename "$bench")"
    "$bench"
done
