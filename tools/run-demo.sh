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
cleanup=""
if [ ${#documents[@]} -eq 0 ]; then
  # No samples in the tree yet: a small BASE document (514-byte header with its "3222" mark,
  # then Braille ASCII lines) made on the spot.
  cleanup=$(mktemp -d)
  trap 'rm -rf "$cleanup"' EXIT
  {
    head -c 508 /dev/zero | tr '\0' ' '
    printf '3222  '
    for line in ",TENJIPLOT DEMO" "" "ABCDEFGHIJ KLMNOPQRST UVWXYZ" "#ABCDEFGHIJ" \
                "=========================" "  ,BRAILLE PLOTTER PREVIEW"; do
      printf '%s\r\n' "$line"
    done
  } >"$cleanup/DEMO.BSE"
  documents=("$cleanup/DEMO.BSE")
fi

# A pause before each page lets the preview be watched; the job itself takes milliseconds.
"$program" --page-delay 700 "$@" "${documents[@]}"
