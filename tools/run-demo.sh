#!/usr/bin/env bash
# `make run`: starts tenjiplot in samples/, so that drive C: holds the sample documents. Choose
# C:, pick a document, and under "その他" type SCRN: to see the plotter text on the screen (or a
# file name such as OUT.PLT to write it to samples/OUT.PLT).
# Usage: tools/run-demo.sh [BUILD_DIR] [DOCUMENT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
[ $# -gt 0 ] && shift
case "$build" in /*) ;; *) build="$root/$build" ;; esac
program="$build/bin/tenjiplot"
[ -x "$program" ] || { echo "run-demo: $program is not built (make build)" >&2; exit 1; }
if [ ! -t 0 ] || [ ! -t 1 ]; then
  echo "run-demo: tenjiplot needs a terminal" >&2
  exit 1
fi
cd "$root/samples"
exec "$program" "$@"
