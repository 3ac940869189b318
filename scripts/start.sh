#!/usr/bin/env bash
# Fresh Debian 12 machine: install what is needed, build, and start the program. Without a
# desktop (no DISPLAY) the program runs on a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a build/bin/velmain
fi
exec build/bin/velmain
