#!/usr/bin/env bash
# Installs every Debian package LedRix needs to build, run and test. Idempotent:
# quiet when everything is present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-connectivity-dev qt6-webengine-dev
  libsqlcipher-dev libssl-dev libicu-dev zlib1g-dev libminizip-dev
  libqrencode-dev libzxing-dev libboost-dev openssl
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-font-awesome
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "== Installing ${#missing[@]} Debian packages: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
  echo "== Packages installed"
fi
