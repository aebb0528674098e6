#!/usr/bin/env bash
# Shared by ./play and ./test: install missing Debian packages, configure once, build incrementally.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZELKO_BUILD_DIR:-$root/build}"

packages=(
  cmake ninja-build pkg-config g++ ccache
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev fonts-ipafont-gothic
  zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libcurl4-openssl-dev libcpp-httplib-dev
)
# ZELKO_SANITIZE=1 (./test --sanitize): clang with AddressSanitizer and UndefinedBehaviorSanitizer.
configure=()
if [ -n "${ZELKO_SANITIZE:-}" ]; then
  packages+=(clang libclang-rt-dev)
  configure=(-DZELKO_SANITIZE=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ZELKO_BUILD_TYPE:-RelWithDebInfo}" "${configure[@]}"
fi
cmake --build "$build"
