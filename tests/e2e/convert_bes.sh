#!/usr/bin/env bash
# tenjiplot-convert on small BES documents: the plotter stream byte for byte, the indent
# answers of --indent, and damaged documents that must end cleanly.
set -euo pipefail
convert="$TENJI_BIN/tenjiplot-convert"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Bytes given as decimal numbers.
bytes() { local b; for b in "$@"; do printf "\\x$(printf %02x "$b")"; done; }
header() {  # optionally with another second mark
  printf '%%BET400%%'; head -c 13 /dev/zero; printf '%s' "${1:-53322}"; head -c 999 /dev/zero
}
# A page: its length field (the codes plus two), then the codes.
page() { local n=$(($# + 2)); bytes $((n & 255)) $((n >> 8)); bytes "$@"; }

expect_stream() {  # name, expected text (printf format), converter arguments...
  local name=$1 expected=$2; shift 2
  "$convert" "$@" > "$work/out" || fail "$name: exit status $?"
  printf "$expected" > "$work/expected"
  cmp -s "$work/out" "$work/expected" ||
    fail "$name: got $(od -c "$work/out" | head -20)"
}

# Line 0: dots 1 and dots 1-2 at columns 0 and 1; line 1: dots 1-4 at column 0.
{ header; page 253 161 163 253 169; } > "$work/TEXT.BES"
expect_stream "text page" \
  ';IN;SP1;PA104,6826;PD;PU;PA104,6612;PD;PU;PA182,6612;PD;PU;\r\nPA535,6826;PD;PU;PA535,6740;PD;PU;AF;\r\n' \
  "$work/TEXT.BES"
expect_stream "serial line ends" \
  ';IN;SP3;PA104,6826;PD;PU;PA104,6612;PD;PU;PA182,6612;PD;PU;\rPA535,6826;PD;PU;PA535,6740;PD;PU;AF;\r' \
  --device COM2:9600,N,8,1 --pen large "$work/TEXT.BES"

# 246 163: an indent of 3, then a line opened at the line-start indent with one cell. Without
# --indent the value is a line-start indent; --indent asks, and the answer decides.
{ header; page 246 163 254 161 246 162 254 161; } > "$work/INDENT.BES"
at_column_3_then_2=';IN;SP1;PA104,6184;PD;PU;\r\nPA535,6398;PD;PU;AF;\r\n'
expect_stream "indent check off" "$at_column_3_then_2" "$work/INDENT.BES"
expect_stream "indent start" "$at_column_3_then_2" --indent start "$work/INDENT.BES"
expect_stream "indent end" ';IN;SP1;PA104,6826;PD;PU;\r\nPA535,6826;PD;PU;AF;\r\n' \
  --indent=end "$work/INDENT.BES"

# A figure block: a dot in pen 3 at (10, 20) between two cells, then the text pen again.
dot_slot() { bytes 1 0 3 0 10 0 20 0; head -c 24 /dev/zero; }
{ header; page_body=$( { bytes 253 161 252 2 0; dot_slot; head -c 32 /dev/zero; bytes 161; } | od -An -tu1 -v); page $page_body; } > "$work/FIGURE.BES"
expect_stream "figure block" \
  ';IN;SP1;PA104,6826;PD;PU;\r\nSP3;PA261,6683;PD;PU;\r\nSP1;PA104,6612;PD;PU;AF;\r\n' \
  "$work/FIGURE.BES"

# Damaged documents end: a page of length 0 ends the document after its first code; a page
# reaching past the end of the file ends there; a negative figure count ends the page.
{ header; page 253 161; bytes 0 0 161 163; page 253 169; } > "$work/ZERO.BES"
expect_stream "page of length zero" \
  ';IN;SP1;PA104,6826;PD;PU;AF;\r\nPA-327,6826;PD;PU;AF;\r\n' "$work/ZERO.BES"
{ header; bytes 200 0 253 161; } > "$work/SHORT.BES"
expect_stream "page past the end" ';IN;SP1;PA104,6826;PD;PU;AF;\r\n' "$work/SHORT.BES"
{ header; page 253 161 252 255 255 161 161; page 253 161; } > "$work/NEGATIVE.BES"
expect_stream "negative figure count" \
  ';IN;SP1;PA104,6826;PD;PU;\r\nSP1;AF;\r\nPA104,6826;PD;PU;AF;\r\n' "$work/NEGATIVE.BES"

# A second mark that is not "53322" is rejected with both marks shown as read.
{ header 53321; page 253 161; } > "$work/MARK.BES"
if "$convert" "$work/MARK.BES" > "$work/out" 2> "$work/err"; then fail "bad mark accepted"; fi
grep -q 'X(%BET400%53321) O(%BET400%53322)' "$work/err" || fail "mark message: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "a rejected document wrote a stream"

# An overflowing column is an error, not a wrapped dot.
{ header; page 246 255 254 $(for ((i = 0; i < 2090; ++i)); do echo 161; done) 160; } > "$work/WIDE.BES"
if "$convert" "$work/WIDE.BES" > "$work/out" 2> "$work/err"; then fail "overflow accepted"; fi
grep -q '(6)' "$work/err" || fail "overflow message: $(cat "$work/err")"
echo ok
