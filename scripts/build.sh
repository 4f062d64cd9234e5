#!/usr/bin/env bash
# Configures and builds into build/<type>: scripts/build.sh [Release|Debug|Sanitize] [targets...]
# (Debug by default). Sanitize is a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
type=${1:-Debug}
shift || true
build="$root/build/$type"
options=(-DCMAKE_BUILD_TYPE="$type")
if [ "$type" = Sanitize ]; then
    options=(-DCMAKE_BUILD_TYPE=Debug -DTEJORA_SANITIZE=ON)
fi
export CCACHE_BASEDIR="$root"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_NOHASHDIR=1
# Qt's test library defines the test's source and build folders on every compile line; leaving
# them out of the hash lets a fresh clone in another folder reuse the cached objects.
export CCACHE_IGNOREOPTIONS="-DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=*"
# The resource compiler writes each file's modification time into its output; a fixed time keeps
# the SQL resources of a fresh clone the same, so they too come from the cache.
export QT_RCC_SOURCE_DATE_OVERRIDE=1
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja "${options[@]}"
fi
if [ $# -gt 0 ]; then
    cmake --build "$build" --target "$@"
else
    cmake --build "$build"
fi
