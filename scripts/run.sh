#!/usr/bin/env bash
# Installs what the project needs, builds the program and runs it. Arguments go to the program.
# Unless they name a network device, and nothing else serves the USB port already, the bundled
# device simulator stands in for a Quillon518 on USB while the program runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
bash scripts/build.sh build -DABE_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo

wants_network=false
names_connection=false
for argument in "$@"; do
    case "$argument" in
    /NET | -NET) wants_network=true names_connection=true ;;
    /USB | -USB) names_connection=true ;;
    esac
done
# With no device named, the program connects over USB, which the simulator stands in for.
$names_connection || set -- /USB "$@"
if ! $wants_network && ! (exec 3<>/dev/tcp/127.0.0.1/60000) 2>/dev/null; then
    if read -r simulator_pid simulator_state < <(bash scripts/start-simulator.sh build); then
        trap 'kill "$simulator_pid" 2>/dev/null || true; rm -rf "$simulator_state"' EXIT
    fi
fi
# Without a display (a server, a container) the program runs on a virtual one.
program=(build/bin/address-book-editor)
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    program=(xvfb-run -a "${program[@]}")
fi
"${program[@]}" "$@"
