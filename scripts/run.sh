#!/usr/bin/env bash
# Sets up, builds (Release) and starts Tejora.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" Release tejora
exec "$root/build/Release/app/tejora" "$@"
