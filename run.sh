#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
exec "$BUILD_DIR/app/velistra_tc_rtd" "$@"
