#!/usr/bin/env bash
# `make run`: the console demonstration. Embosses the sample documents to the screen ("SCRN:")
# with the status lines and the dot preview; a key during a job offers "中止=" (abort), and a
# key between documents goes on. Usage: tools/run-demo.sh [BUILD_DIR] [tenjiplot options]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
[ $# -gt 0 ] && shift
case "$build" in /*) ;; *) build="$root/$build" ;; esac
program="$build/bin/tenjiplot"
[ -x "$program" ] || { echo "run-demo: $program is not built (make build)" >&2; exit 1; }
if [ ! -t 0 ] || [ ! -t 1 ]; then
  echo "run-demo: the demonstration needs a terminal" >&2
  exit 1
fi

shopt -s nullglob nocaseglob
documents=("$root"/samples/*.bes "$root"/samples/*.bse)
shopt -u nocaseglob
if [ ${#documents[@]} -eq 0 ]; then
  echo "run-demo: no sample documents in $root/samples" >&2
  exit 1
fi

# A pause before each page lets the preview be watched; the job itself takes milliseconds.
"$program" --page-delay 700 "$@" "${documents[@]}"
