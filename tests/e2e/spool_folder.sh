#!/usr/bin/env bash
# The private copy of a document that comes on standard input: a temporary folder that is
# missing is a missing path (76) that names the folder, for the converter and the filter alike.
set -u
source "$(dirname "$0")/filter_harness.bash"

cat "$SAMPLES/HARU.BSE" | TMPDIR="$work/missing" "$CONVERT" - > out.bin 2> err.txt
[ $? = 1 ] || fail "converter: not status 1"
want="tenjiplot-convert: パス名が見つかりません (76)
tenjiplot-convert: cannot copy the document to the temporary folder $work/missing: path not found (76)"
[ "$(cat err.txt)" = "$want" ] || fail "converter says '$(cat err.txt)'"
[ ! -s out.bin ] || fail "converter: a stream was written"

cat "$SAMPLES/HARU.BSE" | TMPDIR="$work/missing" "$FILTER" 7 lp t 1 "" > out.bin 2> err.txt
[ $? = 1 ] || fail "filter: not status 1"
grep -qx "ERROR: パス名が見つかりません (76)" err.txt || fail "filter says '$(cat err.txt)'"
grep -qx "ERROR: cannot copy the document to the temporary folder $work/missing: path not found (76)" err.txt ||
  fail "filter does not name the folder: '$(cat err.txt)'"

# A document given by name needs no copy, wherever TMPDIR points.
TMPDIR="$work/missing" "$CONVERT" "$SAMPLES/HARU.BSE" > out.bin 2> err.txt || fail "by name: $(cat err.txt)"
finish
