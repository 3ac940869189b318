#!/usr/bin/env bash
# Installs everything Velunor 2006 needs to build, test and run on Debian 12.
set -euo pipefail

packages=(
    cmake g++ ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    libcurl4-openssl-dev libarchive-dev libb2-dev libssl-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev poppler-utils
    fonts-liberation fonts-liberation2
    libhunspell-dev hunspell-pl
    xvfb xauth
    dpkg-dev lintian desktop-file-utils appstream
)

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${packages[@]}"
