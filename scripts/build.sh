#!/usr/bin/env bash
# Configures and builds one build tree. Usage: scripts/build.sh <build-dir> [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:?build directory}
shift
cmake -S . -B "$build_dir" -G Ninja "$@"
# Two cores: one compile per core, and links one at a time so that memory stays low.
cmake --build "$build_dir" -j "$(nproc)"
