#!/usr/bin/env bash
# Installs what is missing, builds, then runs every test through CTest.
set -euo pipefail
VORN_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$VORN_ROOT/scripts/setup.sh"
vorn_install "${vorn_packages_build[@]}" "${vorn_packages_run[@]}" "${vorn_packages_test[@]}"
vorn_build
cd "$VORN_BUILD"
ctest --output-on-failure -j "$(nproc)" "$@"
