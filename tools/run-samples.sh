#!/usr/bin/env bash
# Converts every sample document in samples/ to a plotter stream in BUILD_DIR/samples/.
# Usage: tools/run-samples.sh BUILD_DIR
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
convert="$build/bin/tenjiplot-convert"
[ -x "$convert" ] || { echo "no $convert: build first (make build)" >&2; exit 1; }
mkdir -p "$build/samples"
shopt -s nullglob nocaseglob
found=0
for document in "$source_dir"/samples/*.BSE "$source_dir"/samples/*.BES; do
  name=$(basename "$document")
  output="$build/samples/${name%.*}.plt"
  "$convert" -o "$output" "$document"
  echo "$name -> $output ($(stat -c %s "$output") bytes)"
  found=$((found + 1))
done
[ "$found" -gt 0 ] || { echo "no sample documents in $source_dir/samples" >&2; exit 1; }
echo "Send one to the printer with: cat FILE.plt > /dev/usb/lp0"
