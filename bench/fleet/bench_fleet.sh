#!/usr/bin/env bash
# abectl distribute to a fleet: one mfpsim process simulating 1,000 devices on loopback addresses,
# each answering after 200 ms, and one run of abectl distribute to all of them with a full book
# (budget 5 s, with descriptors and memory bounded). Prints the wall time, abectl's peak resident
# memory and the most descriptors it held open at once.
#
#   bench_fleet [DEVICES]   (abectl and mfpsim are taken from beside this script)
set -euo pipefail

devices=${1:-1000}
latency_ms=200
first=127.0.8.1 # loopback addresses of their own, apart from those of the tests
bin=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
simulator=
cleanup() {
    if [ -n "$simulator" ]; then
        kill "$simulator" 2>/dev/null || true
        wait "$simulator" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A full book: 200 fax entries, 6 fax groups, 100 e-mail entries, 10 e-mail groups, subject and body.
{
    printf '{"fax": ['
    for i in $(seq 1 200); do printf '%s{"id": %d, "name": "Fax %d", "number": "03%08d"}' "$([ "$i" -gt 1 ] && echo ,)" "$i" "$i" "$i"; done
    printf '], "faxGroup": ['
    for i in $(seq 1 6); do printf '%s{"id": %d, "name": "Group %d", "members": [%d, %d]}' "$([ "$i" -gt 1 ] && echo ,)" "$i" "$i" "$i" "$((i + 6))"; done
    printf '], "email": ['
    for i in $(seq 1 100); do printf '%s{"id": %d, "name": "Mail %d", "address": "user%d@example.com"}' "$([ "$i" -gt 1 ] && echo ,)" "$i" "$i" "$i"; done
    printf '], "emailGroup": ['
    for i in $(seq 1 10); do printf '%s{"id": %d, "name": "List %d", "members": [%d]}' "$([ "$i" -gt 1 ] && echo ,)" "$i" "$i" "$i"; done
    printf '], "subjectBody": {"subject": "Scanned document", "body": "Please find it attached."}}\n'
} > "$work/book.json"

coproc SIMULATOR { exec "$bin/mfpsim" --address "$first" --devices "$devices" --port 0 --snmp-port 0 \
    --latency-ms "$latency_ms"; }
simulator=$SIMULATOR_PID
ready=
while read -r line <&"${SIMULATOR[0]}"; do
    case "$line" in "mfpsim ready"*) ready=$line; break ;; esac
done
[ -n "$ready" ] || { echo "mfpsim did not come up" >&2; exit 1; }
port=$(sed -E 's/^mfpsim ready: http [^ ]+:([0-9]+) .*/\1/' <<<"$ready")

# The devices' addresses, consecutive from the first.
IFS=. read -r a b c d <<<"$first"
base=$(( (a << 24) + (b << 16) + (c << 8) + d ))
for ((i = 0; i < devices; i++)); do
    n=$((base + i))
    echo "$((n >> 24 & 255)).$((n >> 16 & 255)).$((n >> 8 & 255)).$((n & 255)):$port"
done > "$work/devices"

export XDG_STATE_HOME="$work/state"
start=$(date +%s%N)
"$bin/abectl" distribute --file "$work/devices" "$work/book.json" > "$work/out" 2> "$work/err" &
abectl=$!
most_descriptors=0
peak_kb=0
# Until it ends (a process that ended but is not yet waited for shows as a zombie).
while grep -qv "^State:.*Z" <(grep "^State:" "/proc/$abectl/status" 2>/dev/null); do
    open=$(find "/proc/$abectl/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l) || true
    [ "$open" -gt "$most_descriptors" ] && most_descriptors=$open
    kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$abectl/status" 2>/dev/null) || true
    [ -n "$kb" ] && [ "$kb" -gt "$peak_kb" ] && peak_kb=$kb
    sleep 0.01
done
status=0
wait "$abectl" || status=$?
end=$(date +%s%N)

ok=$(grep -cE ' ok( \(snapshot [^)]*\))?$' "$work/out" || true)
printf 'abectl distribute to %d devices of %d ms latency: %.2f s (budget 5 s), %d of %d written, exit %d\n' \
    "$devices" "$latency_ms" "$(awk "BEGIN { print ($end - $start) / 1e9 }")" "$ok" "$devices" "$status"
printf 'abectl peak resident memory: %.1f MiB; most descriptors open at once: %d\n' \
    "$(awk "BEGIN { print $peak_kb / 1024 }")" "$most_descriptors"
[ "$status" -eq 0 ] || { head -5 "$work/out" "$work/err" >&2; exit 1; }
