#!/usr/bin/env bash
# Shared set-up of run.sh, test.sh and .ci/run: install what is missing, configure, build.
# Sourced; expects VORN_ROOT. Leaves VORN_BUILD set.
set -euo pipefail

VORN_BUILD=${VORN_BUILD:-$VORN_ROOT/build}

vorn_packages_build=(cmake ninja-build g++ pkg-config qt6-base-dev libjpeg62-turbo-dev libgtest-dev libbenchmark-dev libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev)
vorn_packages_run=(fonts-liberation2 fonts-dejavu-core fonts-wqy-zenhei fonts-ipafont-gothic fonts-tlwg-kinnari-ttf fontconfig
  fonts-liberation fonts-tlwg-loma-ttf)
vorn_packages_test=(poppler-utils xvfb xauth python3)
# What CI needs beyond the tests: clang and its libFuzzer runtime, for the fuzz targets.
vorn_packages_ci=(clang-14 libclang-rt-14-dev)

vorn_missing_packages() {
  # One query for all of them: a start with everything installed costs little.
  local p name status missing=()
  local -A installed=()
  while IFS=$'\t' read -r name status; do
    [ "$status" = "install ok installed" ] && installed[$name]=1
  done < <(dpkg-query -W -f='${Package}\t${Status}\n' "$@" 2>/dev/null || true)
  for p in "$@"; do
    [ -n "${installed[$p]:-}" ] || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

vorn_install() {
  local missing
  missing=$(vorn_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "These Debian packages are missing and this user cannot install them: $missing" >&2
      echo "Install them as root (apt-get install --no-install-recommends $missing) and run again." >&2
      exit 1
    fi
  fi
  if [ -z "${VORN_APT_UPDATED:-}" ]; then
    $sudo apt-get update -qq || { echo "apt-get update failed: is a Debian package mirror reachable?" >&2; exit 1; }
    VORN_APT_UPDATED=1
  fi
  # shellcheck disable=SC2086
  if ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing; then
    echo "Could not install: $missing" >&2
    exit 1
  fi
}

# Configures the build folder $VORN_BUILD; arguments go to cmake (-D options). A folder
# already configured is left to the build, which configures it again when a CMake file
# changed; with arguments it is configured again at once.
vorn_configure() {
  # A compiler cache, where one is installed, is shared by checkouts side by side.
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$VORN_ROOT")} CCACHE_NOHASHDIR=true
    export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
  fi
  if [ $# -eq 0 ] && [ -f "$VORN_BUILD/build.ninja" ] && [ -f "$VORN_BUILD/CMakeCache.txt" ]; then return 0; fi
  cmake -S "$VORN_ROOT" -B "$VORN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
}

# Configures and builds the targets named (every target when none is).
vorn_build() {
  vorn_configure
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$VORN_BUILD" -j "$(nproc)" "${targets[@]}"
}
