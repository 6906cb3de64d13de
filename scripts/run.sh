#!/usr/bin/env bash
# Installs what the project needs, builds the program and runs it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build -DABE_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Without a display (a server, a container) the program runs on a virtual one.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    exec xvfb-run -a build/bin/address-book-editor "$@"
fi
exec build/bin/address-book-editor "$@"
