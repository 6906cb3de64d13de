#!/usr/bin/env bash
# Installs the packages a command of the project needs, on Debian 12 or Ubuntu 24.04.
#
#   bash scripts/install-deps.sh [run] [test] [bench] [fuzz] [package]
#
# run: build and run the program; test: build and run the tests; bench: the benchmarks; fuzz: the
# libFuzzer targets (clang); package: the Debian package (scripts/package.sh). Without an
# argument: run, test and bench. The names are those both releases carry, none tied to one
# release's compiler version. Idempotent; run as root or through sudo.
set -euo pipefail

build=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-svg-dev libgl-dev
    libcpp-httplib-dev libcurl4-openssl-dev libssl-dev zlib1g-dev nettle-dev libsnmp-dev libicu-dev libacl1-dev
    qtkeychain-qt6-dev
)
# Qt's own translations for the program's languages, the fonts of the Chinese and Korean ones,
# a virtual display where there is none, and libsecret, through which QtKeychain reaches the
# desktop's Secret Service.
desktop=(qt6-translations-l10n fonts-noto-cjk xvfb xauth libsecret-1-0)
# The scan-folder set-up: Samba's server and tools, the ACL tools (getfacl shows what the helper
# set), and pkexec for the privileged helper; the tests also log on to a private Samba server with
# smbclient.
sharing=(samba smbclient acl pkexec)
# The Ansible collection's tests run ansible-playbook against simulated devices.
fleet=(ansible-core)
# The screen-reader test: the accessibility bus and its Python client, a session bus to carry it,
# and ip to bring up the loopback interface of the network namespace the program runs in.
accessibility=(at-spi2-core python3-pyatspi dbus-daemon iproute2)
# The Debian package: its dependencies read from the linked libraries (dpkg-shlibdeps), and the
# checks of its menu entry and software centre description.
packaging=(dpkg-dev desktop-file-utils appstream)
# The secret store tests: a private D-Bus session (dbus-run-session) with GNOME Keyring in it.
keyring=(dbus gnome-keyring)

packages=()
[ $# -eq 0 ] && set -- run test bench
for purpose in "$@"; do
    case "$purpose" in
    run) packages+=("${build[@]}" "${desktop[@]}" "${sharing[@]}") ;;
    test) packages+=("${build[@]}" "${desktop[@]}" "${sharing[@]}" "${packaging[@]}" "${keyring[@]}" "${fleet[@]}" "${accessibility[@]}" libgtest-dev libgmock-dev googletest libbenchmark-dev) ;;
    bench) packages+=("${build[@]}" libbenchmark-dev hyperfine) ;;
    # The distribution's default clang and the runtime (libFuzzer, sanitizers) that goes with it.
    fuzz) packages+=("${build[@]}" clang libclang-rt-dev) ;;
    package) packages+=("${build[@]}" "${packaging[@]}") ;;
    *)
        echo "usage: $0 [run] [test] [bench] [fuzz] [package]" >&2
        exit 2
        ;;
    esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
