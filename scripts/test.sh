#!/usr/bin/env bash
# Sets up, builds and runs every test on the Release build that scripts/run.sh starts: headless
# (one ctest entry per test class) and, beside it, the real-window pass (scripts/test-xcb.sh).
#   scripts/test.sh [--sanitize] [ctest arguments...]
# --sanitize runs the same on a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer
# (build/Sanitize); the first fault found ends its test with the report.
# CTEST_PARALLEL_LEVEL sets how many test entries run at once (default: one per core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
type=Release
if [ "${1:-}" = "--sanitize" ]; then
    type=Sanitize
    shift
fi
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$type"
build="$root/build/$type"
if [ "$type" = Sanitize ]; then
    # Memory faults and undefined behaviour end the test; leaks are not looked for (Qt and the
    # system libraries keep allocations to the end that are no faults).
    export ASAN_OPTIONS="detect_leaks=0:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
fi
export QT_QPA_PLATFORM=offscreen
failed=0
# The real-window pass runs beside the headless entries (its own X servers, its own folders): the
# headless tests leave the cores idle while they wait on their files and second processes. Its
# report follows theirs.
xcb_log=$(mktemp)
trap 'rm -f "$xcb_log"' EXIT
"$root/scripts/test-xcb.sh" "$build" >"$xcb_log" 2>&1 &
xcb=$!
(cd "$build" && ctest -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure "$@") || failed=1
wait "$xcb" || failed=1
cat "$xcb_log"
exit "$failed"
