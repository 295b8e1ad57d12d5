#!/usr/bin/env bash
# tenjiplot-convert on small BES documents: the plotter stream byte for byte, the indent
# answers of --indent, and damaged documents that must end cleanly.
set -euo pipefail
source "$(dirname "$0")/convert_harness.bash"

expect_stream() {  # name, expected text (printf format), converter arguments...
  local name=$1 expected=$2; shift 2
  "$CONVERT" "$@" > "$work/out" || fail_now "$name: exit status $?"
  printf "$expected" > "$work/expected"
  cmp -s "$work/out" "$work/expected" ||
    fail_now "$name: got $(od -c "$work/out" | head -20)"
}

# Line 0: dots 1 and dots 1-2 at columns 0 and 1; line 1: dots 1-4 at column 0.
{ bes_header; bes_page 253 161 163 253 169; } > "$work/TEXT.BES"
expect_stream "text page" \
  ';IN;SP1;PA104,6826;PD;PU;PA104,6612;PD;PU;PA182,6612;PD;PU;\r\nPA535,6826;PD;PU;PA535,6740;PD;PU;AF;\r\n' \
  "$work/TEXT.BES"
expect_stream "serial line ends" \
  ';IN;SP3;PA104,6826;PD;PU;PA104,6612;PD;PU;PA182,6612;PD;PU;\rPA535,6826;PD;PU;PA535,6740;PD;PU;AF;\r' \
  --device COM2:9600,N,8,1 --pen large "$work/TEXT.BES"

# 246 163: an indent of 3, then a line opened at the line-start indent with one cell. Without
# --indent the value is a line-start indent; --indent asks, and the answer decides.
{ bes_header; bes_page 246 163 254 161 246 162 254 161; } > "$work/INDENT.BES"
at_column_3_then_2=';IN;SP1;PA104,6184;PD;PU;\r\nPA535,6398;PD;PU;AF;\r\n'
expect_stream "indent check off" "$at_column_3_then_2" "$work/INDENT.BES"
expect_stream "indent start" "$at_column_3_then_2" --indent start "$work/INDENT.BES"
expect_stream "indent end" ';IN;SP1;PA104,6826;PD;PU;\r\nPA535,6826;PD;PU;AF;\r\n' \
  --indent=end "$work/INDENT.BES"

# A figure block: a dot in pen 3 at (10, 20) between two cells, then the text pen again.
dot_slot() { bytes 1 0 3 0 10 0 20 0; head -c 24 /dev/zero; }
{ bes_header; page_body=$( { bytes 253 161 252 2 0; dot_slot; head -c 32 /dev/zero; bytes 161; } | od -An -tu1 -v); bes_page $page_body; } > "$work/FIGURE.BES"
expect_stream "figure block" \
  ';IN;SP1;PA104,6826;PD;PU;\r\nSP3;PA261,6683;PD;PU;\r\nSP1;PA104,6612;PD;PU;AF;\r\n' \
  "$work/FIGURE.BES"

# Damaged documents end: a page of length 0 ends the document after its first code; a page
# reaching past the end of the file ends there; a negative figure count ends the page.
{ bes_header; bes_page 253 161; bytes 0 0 161 163; bes_page 253 169; } > "$work/ZERO.BES"
expect_stream "page of length zero" \
  ';IN;SP1;PA104,6826;PD;PU;AF;\r\nPA-327,6826;PD;PU;AF;\r\n' "$work/ZERO.BES"
{ bes_header; bytes 200 0 253 161; } > "$work/SHORT.BES"
expect_stream "page past the end" ';IN;SP1;PA104,6826;PD;PU;AF;\r\n' "$work/SHORT.BES"
{ bes_header; bes_page 253 161 252 255 255 161 161; bes_page 253 161; } > "$work/NEGATIVE.BES"
expect_stream "negative figure count" \
  ';IN;SP1;PA104,6826;PD;PU;\r\nSP1;AF;\r\nPA104,6826;PD;PU;AF;\r\n' "$work/NEGATIVE.BES"

# A second mark that is not "53322" is rejected with both marks shown as read.
{ bes_header 53321; bes_page 253 161; } > "$work/MARK.BES"
if "$CONVERT" "$work/MARK.BES" > "$work/out" 2> "$work/err"; then fail_now "bad mark accepted"; fi
grep -q 'X(%BET400%53321) O(%BET400%53322)' "$work/err" || fail_now "mark message: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail_now "a rejected document wrote a stream"

# An overflowing column is an error, not a wrapped dot.
{ bes_header; bes_page 246 255 254 $(for ((i = 0; i < 2090; ++i)); do echo 161; done) 160; } > "$work/WIDE.BES"
if "$CONVERT" "$work/WIDE.BES" > "$work/out" 2> "$work/err"; then fail_now "overflow accepted"; fi
grep -q '(6)' "$work/err" || fail_now "overflow message: $(cat "$work/err")"
echo ok
