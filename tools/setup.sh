#!/usr/bin/env bash
# Installs, with apt-get, every Debian package that building, running and testing Kemo
# needs, when any of them is missing. Safe to run again. clang and libclang-rt-dev (the
# default clang's sanitizer and libFuzzer runtimes) build the fuzz targets.
set -euo pipefail
packages=(cmake g++ make pkg-config
          libsdl2-dev libcairo2-dev libfontconfig1-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra
          libcurl4-openssl-dev libsecret-1-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          clang libclang-rt-dev
          dbus-daemon gnome-keyring xdg-utils
          espeak-ng
          xvfb libxtst-dev  # real-window tests: a virtual X display and synthetic input
          xdotool)  # the program's real-window test: finds its window from outside
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
