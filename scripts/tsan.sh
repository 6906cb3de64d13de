#!/usr/bin/env bash
# Builds the threaded parts with ThreadSanitizer and runs their tests: the device calls and
# distribution, discovery and the search thread, the interface library's handle registry, and the
# document's device work with the program's worker. Exits non-zero on the first race reported.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
targets=(test_abxchg test_device test_discovery test_distribution test_distribution_dialog test_document test_document_audit test_program)
cmake -S . -B build-tsan -G Ninja -DABE_BUILD_TESTS=ON -DABE_TSAN=ON -DABE_WERROR=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-tsan -j "$(nproc)" --target "${targets[@]}"
# Qt is not built with ThreadSanitizer: its own locks are futexes the sanitizer cannot see, so the
# allocations and copies Qt makes on its threads are left to Qt (every access of our code is still
# checked). The simulator processes the tests start are forked from threaded test programs and
# exec at once.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1 die_after_fork=0 suppressions=$PWD/tests/tsan.supp"
export QT_QPA_PLATFORM=offscreen
for target in "${targets[@]}"; do
    echo "== $target"
    "build-tsan/bin/$target" --gtest_brief=1
done
