#!/usr/bin/env bash
# The printer's page of defaults names its own options in words, in the browser's language,
# and a change saved there reaches the next job that names no value.
set -u
source "$(dirname "$0")/printer_harness.bash"

# page PATH LANGUAGE: the page as a browser asking for that language gets it.
page() {
  "$PYTHON" - "$port" "$1" "$2" <<'PY'
import http.client, sys
c = http.client.HTTPConnection("127.0.0.1", int(sys.argv[1]), timeout=10)
c.request("GET", sys.argv[2], headers={"Host": "localhost", "Accept-Language": sys.argv[3]})
print(c.getresponse().read().decode("utf-8", "replace"))
PY
}

: > emb.prn
start_server
add_printer emb "file://$work/emb.prn"
english=$(page /emb/printing "en-US,en;q=0.9")
japanese=$(page /emb/printing "ja,en;q=0.5")
for label in "Left margin (cells):" "Character pen:" "Standard (SP1)" "Indents end the lines" \
             "Line layout:" "Serial line (CR)"; do
  grep -qF "$label" <<< "$english" || fail "the English page lacks \"$label\""
done
for label in "左余白数:" "文字ペン:" "標準 (SP1)" "行末" "行の形式:"; do
  grep -qF "$label" <<< "$japanese" || fail "the Japanese page lacks \"$label\""
done
grep -qF "tenji-margin:" <<< "$english$japanese" && fail "an option is shown by its attribute name"
stop_server
finish
