#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing. Safe to run again and again.
set -euo pipefail

# libssl-dev: TLS of the test servers, and PBKDF2 for the stored developer-panel password.
# lld: the faster linker, taken when present.
# clang-16 and libclang-rt-16-dev: the fuzz targets (libFuzzer and its sanitizers).
packages=(
  build-essential cmake ninja-build pkg-config lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev sqlite3 libfmt-dev libcli11-dev nlohmann-json3-dev
  libcurl4-openssl-dev libfribidi-dev libcpp-httplib-dev libssl-dev openssl
  clang-16 libclang-rt-16-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
