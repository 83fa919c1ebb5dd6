#!/usr/bin/env bash
# Installs what is missing, builds the calculator and the disc folder (not the tests and the
# benchmarks: ./test.sh builds those), and starts the calculator from its program folder.
set -euo pipefail
VORN_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$VORN_ROOT/scripts/setup.sh"
vorn_install "${vorn_packages_build[@]}" "${vorn_packages_run[@]}"
vorn_build VORN2001 vorn_disc
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to open the calculator on."
  echo "Run it under a virtual X server instead:"
  echo "  apt-get install xvfb xauth && xvfb-run -a -s \"-screen 0 1024x768x24\" ./run.sh"
  exit 1
fi
export FONTCONFIG_FILE="$VORN_BUILD/app/fonts/fonts.conf"
# Qt keeps a private runtime folder and warns where the session names none (a virtual X
# server, a root shell): the calculator gets one of its own, as Qt would make it, unsaid.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime="${TMPDIR:-/tmp}/runtime-$(id -u)"
  if ! { mkdir -p -m 700 "$runtime" 2>/dev/null && [ -O "$runtime" ] && [ "$(stat -c %a "$runtime")" = 700 ]; }; then
    runtime=$(mktemp -d)
  fi
  export XDG_RUNTIME_DIR=$runtime
fi
exec "$VORN_BUILD/app/VORN2001" "$@"
