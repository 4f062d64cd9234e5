#!/usr/bin/env bash
# Sets up, builds and runs every test (headless), then the real-window pass.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" Release
export QT_QPA_PLATFORM=offscreen
cd "$root/build/Release"
ctest -j"$(nproc)" --output-on-failure "$@"
"$root/scripts/test-xcb.sh"
