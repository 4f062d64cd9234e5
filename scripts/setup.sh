#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Tejora need (only those missing).
set -euo pipefail
packages=(
    build-essential cmake ninja-build ccache pkg-config git lld
    qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libvulkan-dev
    libsqlcipher-dev libxlsxwriter-dev libssl-dev zlib1g-dev
    fonts-liberation2 fonts-dejavu-core fonts-freefont-ttf
    qt6-qpa-plugins xvfb xauth openbox x11-utils
    unzip
    cups-client
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    echo "Installing: ${missing[*]}"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
