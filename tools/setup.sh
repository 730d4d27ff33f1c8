#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then
# configures and builds. Sourced by run.sh and test.sh; VELISTRA_TUTTO=1 asks
# for the tests and benchmarks too, otherwise only the calculator is built.
set -euo pipefail

PACCHETTI=(cmake g++ make qt6-base-dev qt6-translations-l10n libgl1-mesa-dev fonts-liberation)
PACCHETTI_TEST=(libgtest-dev libgmock-dev libbenchmark-dev clang-format desktop-file-utils libglib2.0-bin poppler-utils xvfb xdotool trayer openbox libxcb1-dev)
TUTTO="${VELISTRA_TUTTO:-0}"
[ "$TUTTO" = 1 ] && PACCHETTI+=("${PACCHETTI_TEST[@]}")

mancanti=()
for p in "${PACCHETTI[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || mancanti+=("$p")
done
if [ ${#mancanti[@]} -gt 0 ]; then
  echo "Installing: ${mancanti[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${mancanti[@]}"
fi

RADICE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$RADICE/build}"
TEST_CMAKE=$([ "$TUTTO" = 1 ] && echo ON || echo OFF)
# Configure only when the build folder is new or the choice of targets
# changed; otherwise the build itself reruns CMake when a CMake file changed.
if ! grep -qx "VELISTRA_TEST:BOOL=$TEST_CMAKE" "$BUILD_DIR/CMakeCache.txt" 2>/dev/null; then
  cmake -S "$RADICE" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DVELISTRA_TEST="$TEST_CMAKE" >/dev/null
fi
BERSAGLIO=()
[ "$TUTTO" = 1 ] || BERSAGLIO=(--target velistra_tc_rtd)
# The lines that every build prints even when nothing is out of date are left
# out, so that a build with nothing to do is silent; what is compiled, every
# warning and every error still shows.
cmake --build "$BUILD_DIR" -j "$(nproc)" "${BERSAGLIO[@]}" 2>&1 |
  sed -u -E '/^\[ *[0-9]+%\] (Built target|Automatic MOC for target|Automatic RCC for target) /d;
            /^Consolidate compiler generated dependencies of target /d;
            /^g?make(\[[0-9]+\])?: (Entering|Leaving) directory /d'
