#!/usr/bin/env bash
# The real-window pass: the window-geometry and keyboard tests once more under the X platform, on a
# virtual screen of each size a clerk's desktop has, with a window manager and the desktop's fonts.
# Each run starts its own X server on a free display, so that two runs never share one.
#   scripts/test-xcb.sh [build folder]    (default build/Release, as scripts/test.sh builds it)
# The clerk's road pictures it keeps (<build>/test-output/clerk-*.png, each checked by its test)
# are the ones in docs/screens.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/Release}" && pwd)
# A program, or one test class of it ("program:class"): the key sweeps of every window, the user
# windows, the about box, the day's carrying (its grids' widths in the screen's fonts), the
# access keys of the captions and the look-up lists dropped at their own widths are run on a real
# screen too.
tests=(tests/clerk/tst_clerk tests/mainwin/tst_registry:tst_ReportViewKeys tests/mainwin/tst_registry:tst_EntryFormKeys
    tests/mainwin/tst_registry:tst_usersAndAbout tests/mainwin/tst_registry:tst_CarryingDayByClerk
    tests/mainwin/tst_registry:tst_AccessKeys tests/mainwin/tst_registry:tst_LookupListWidths)
export QT_QPA_PLATFORM=xcb
export TEJORA_TEST_OUTPUT="$build/test-output"
unset DISPLAY WAYLAND_DISPLAY
cd "$build"
command -v openbox >/dev/null || { echo "The real-window pass needs openbox (scripts/setup.sh installs it)" >&2; exit 1; }
command -v xprop >/dev/null || { echo "The real-window pass needs xprop (scripts/setup.sh installs it)" >&2; exit 1; }
# On the virtual display: the window manager first, the test once it manages the screen (it names
# itself on the root window), else the run fails; the test's result is the run's.
# A busy machine starts it slowly: it is given half a minute.
on_screen='wm_log=$(mktemp); openbox --sm-disable >"$wm_log" 2>&1 & wm=$!
for i in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 $wm 2>/dev/null || break
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    echo "No window manager on the virtual screen:" >&2; cat "$wm_log" >&2; rm -f "$wm_log"; kill $wm 2>/dev/null; exit 75
fi
"$@"; rc=$?; kill $wm 2>/dev/null; rm -f "$wm_log"; exit $rc'
# Each screen size is one series of runs; the two series run side by side (each test waits for
# the window manager's own events, never for a time), each into its own log, shown when it ends.
# Each series looks for a free display from a number of its own, so that the two never take the
# same one (TEJORA_XCB_DISPLAY sets the first, 99 unless told; the second series' is 100 higher).
series() {
    local screen=$1 display=$2 t program class rc attempt passed=0 failed=0
    for t in "${tests[@]}"; do
        echo "Real-window pass at $screen: $t"
        program=${t%%:*}
        class=
        [ "$program" != "$t" ] && class=${t#*:}
        # A display another run took in the same instant leaves the window manager without a
        # screen (75): the test then runs again on a display of its own, twice at the most.
        rc=0
        for attempt in 1 2 3; do
            rc=0
            TEJORA_TEST_CLASS=$class xvfb-run -a -n "$display" -s "-screen 0 ${screen}x24 -dpi 96 -nolisten tcp" bash -c "$on_screen" run "./$program" || rc=$?
            [ "$rc" -eq 75 ] || break
            echo "The virtual screen had no window manager; again on another display"
            sleep 1
        done
        if [ "$rc" -ne 0 ]; then
            echo "FAILED at $screen: $t"
            failed=$((failed + 1))
        else
            passed=$((passed + 1))
        fi
    done
    echo "$passed $failed" >"$logs/$screen.count"
}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
screens=(1366x768 1024x768)
pids=()
display=${TEJORA_XCB_DISPLAY:-99}
for screen in "${screens[@]}"; do
    series "$screen" "$display" >"$logs/$screen.log" 2>&1 &
    pids+=($!)
    display=$((display + 100))
done
for pid in "${pids[@]}"; do
    wait "$pid" || true
done
passed=0
failed=0
for screen in "${screens[@]}"; do
    cat "$logs/$screen.log"
    read -r p f <"$logs/$screen.count" || { p=0; f=${#tests[@]}; echo "The series at $screen did not finish"; }
    passed=$((passed + p))
    failed=$((failed + f))
done
echo "Real-window pass: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
