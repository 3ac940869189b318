#!/usr/bin/env bash
# Fresh Debian 12 machine: install what is needed, build, and start the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -x build/bin/velmain ]; then
    exec build/bin/velmain
fi
exec build/bin/velcli --help
