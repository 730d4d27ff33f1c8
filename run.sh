#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")"

# The calculator is a window: it needs an X11 or Wayland session, unless
# QT_QPA_PLATFORM names a platform that draws without one (offscreen, vnc …).
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case "${QT_QPA_PLATFORM:-}" in
    "" | xcb* | wayland*)
      echo "run.sh: Velistra TC/RTD needs a graphical session (X11 or Wayland)," >&2
      echo "but neither DISPLAY nor WAYLAND_DISPLAY is set. Start ./run.sh from a" >&2
      echo "terminal of the desktop (not over plain ssh or a text console)." >&2
      exit 1
      ;;
  esac
fi

source tools/setup.sh
exec "$BUILD_DIR/app/velistra_tc_rtd" "$@"
