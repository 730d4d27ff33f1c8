#!/usr/bin/env bash
# Sets up what is missing, builds everything, checks the formatting and runs
# every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
VELISTRA_TUTTO=1 source tools/setup.sh
tools/formato.sh --check
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" "$@"
