#!/usr/bin/env bash
# Makes the Debian package of this build tree for the install test: cpack with the tree's own
# install rules, fast compression. Usage: make-package.sh <CPackConfig.cmake> <output-dir>.
# Exits 77 (skipped) where the Debian package tools are missing.
set -euo pipefail
config=${1:?CPackConfig.cmake}
output_dir=${2:?output folder}
for tool in dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is missing (bash scripts/install-deps.sh test installs it)"
        exit 77
    fi
done
rm -rf "$output_dir"
cpack --config "$config" -B "$output_dir" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip
