#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format clang-tidy-16
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev
    nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev
    libcpp-httplib-dev libpq-dev postgresql wrk
    libgtest-dev libgmock-dev libbenchmark-dev
    python3 python3-pil fonts-noto-color-emoji fonts-dejavu-core espeak-ng sox
    xvfb xauth imagemagick xdotool xdg-utils
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]} > 0)); then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
