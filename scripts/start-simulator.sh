#!/usr/bin/env bash
# Starts the bundled device simulator as the stand-in for a Quillon518 on USB: the address book
# service on 127.0.0.1:60000 (where the IPP-over-USB proxy publishes a real device), with the demo
# book, its state in a private temporary folder. Waits until it answers and prints its process id
# and that folder, for the caller to remove when it stops the simulator.
# Usage: scripts/start-simulator.sh [build-dir] [more mfpsim options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
shift || true
state_dir=$(mktemp -d)
coproc simulator {
    exec "$build_dir/bin/mfpsim" --address 127.0.0.1 --port 60000 --snmp-port 0 --demo \
        --state "$state_dir/device.state" "$@"
}
if ! read -r -t 20 ready <&"${simulator[0]}" || [[ $ready != "mfpsim ready"* ]]; then
    echo "start-simulator: the device simulator did not start" >&2
    rm -rf "$state_dir"
    exit 1
fi
echo "$simulator_PID $state_dir"
