#!/usr/bin/env bash
# Installs what packaging needs, builds the program for release and makes its Debian package
# with CPack; checks the menu entry and the software centre's description, and prints the
# package's path. Usage: scripts/package.sh [build-dir] (default build-package).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh package
build_dir=${1:-build-package}
bash scripts/build.sh "$build_dir" -DABE_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
output_dir=$PWD/$build_dir/package
rm -rf "$output_dir"
cpack --config "$build_dir/CPackConfig.cmake" -B "$output_dir"
# The files the desktop reads, checked as installed.
desktop_file=$(find "$build_dir/packaging" -maxdepth 1 -name '*.desktop')
metainfo_file=$(find "$build_dir/packaging" -maxdepth 1 -name '*.metainfo.xml')
desktop-file-validate "$desktop_file"
appstreamcli validate --no-net "$metainfo_file"
find "$output_dir" -maxdepth 1 -name '*.deb'
