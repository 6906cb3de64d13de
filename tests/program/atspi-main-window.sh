#!/usr/bin/env bash
# Runs the program against the device simulator and reads its main window through the desktop's
# accessibility bus (AT-SPI), as a screen reader does: the entry list, its rows and a named menu
# item must be there. It runs in a network namespace of its own with loopback only, so that
# nothing the program does reaches the network. Where a tool is missing or the bus cannot start,
# the test is skipped (exit code 77) with the reason.
#
#   atspi-main-window.sh BIN_DIR
set -u
bin_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3

skip() {
    echo "SKIPPED: $*"
    exit 77
}

for tool in unshare ip xvfb-run dbus-run-session; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

if [ "${ABE_ATSPI_ISOLATED:-}" != 1 ]; then
    # A user namespace as well where an unprivileged user may not make a network namespace.
    for isolate in "unshare --net" "unshare --user --map-root-user --net"; do
        if $isolate true 2>/dev/null; then
            ABE_ATSPI_ISOLATED=1 $isolate bash "$0" "$@"
            exit $?
        fi
    done
    skip "no network namespace can be made here"
fi
ip link set lo up || skip "the loopback interface cannot be brought up"

scratch=$(mktemp -d)
simulator_pid=
cleanup() {
    [ -n "$simulator_pid" ] && kill "$simulator_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# The device on the USB port, which the namespace has to itself.
coproc simulator {
    exec "$bin_dir/mfpsim" --address 127.0.0.1 --port 60000 --snmp-port 0 --demo --state "$scratch/device.state"
}
simulator_pid=$simulator_PID
if ! read -r -t 20 ready <&"${simulator[0]}" || [[ $ready != "mfpsim ready"* ]]; then
    echo "the device simulator did not start" >&2
    exit 1
fi

unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \
    "$python" "$here/atspi_main_window.py" "$bin_dir/address-book-editor" /USB
