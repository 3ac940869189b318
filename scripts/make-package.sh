#!/usr/bin/env bash
# Builds the Debian package velunor2006_<version>_<arch>.deb into build/ and checks it and its
# desktop files with lintian, desktop-file-validate and appstreamcli. Run after
# scripts/install-deps.sh (which installs these tools).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
desktop-file-validate packaging/pl.velunor.Velunor2006.desktop
appstreamcli validate --no-net packaging/pl.velunor.Velunor2006.metainfo.xml
(cd build && cpack -G DEB)
package=$(ls build/velunor2006_*.deb)
lintian --fail-on error "$package"
echo "$package"
