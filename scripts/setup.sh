#!/usr/bin/env bash
# Shared by ./play and ./test: install missing Debian packages, configure once, build incrementally.
#   scripts/setup.sh [TARGET...]   builds the given targets, or everything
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
  install="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
  as=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "zelko: missing Debian packages and no sudo here; as root run: $install" >&2
      exit 1
    fi
    as=(sudo)
  fi
  echo "Installing the missing Debian packages${as:+ with sudo}: ${missing[*]}"
  if ! "${as[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq ||
     ! "${as[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "zelko: the packages could not be installed; as root run: $install" >&2
    exit 1
  fi
fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ZELKO_BUILD_TYPE:-RelWithDebInfo}" "${configure[@]}"
fi
if (($#)); then
  cmake --build "$build" --target "$@"
else
  cmake --build "$build"
fi
