#!/usr/bin/env bash
# The one test that waits the time-out of a port as it really is, on a whole program: the
# converter sends to a serial line whose printer takes nothing (a pseudo-terminal nobody reads).
# It waits for the line ten seconds since the line last took a byte, then reports that the
# device does not answer (24) and ends with status 1; closing the stalled line does not wait for
# it a second time. Every other test of a stalled port gives the port a shorter time-out.
set -u
source "$(dirname "$0")/convert_harness.bash"
cd "$work" || exit 1
command -v python3 > /dev/null || fail_now "python3 is needed for the pseudo-terminal"

# Far more dot commands than the buffers of a pseudo-terminal hold. The line runs at 115200
# baud: a line is fed no faster than its baud rate, and a pseudo-terminal reports nothing of
# what it holds, so at 9600 baud its buffer alone would take twenty seconds to fill.
line=$(printf '=%.0s' {1..32})
text=$(for ((i = 0; i < 44; i++)); do printf '%s\\r\\n' "$line"; done)
base_document doc.BSE "$text"

python3 - "$CONVERT" <<'PY' > seconds.txt
import os, subprocess, sys, time
master, slave = os.openpty()
start = time.monotonic()
status = subprocess.call([sys.argv[1], "--send", "--device", os.ttyname(slave) + ":115200,N,8,1,CS0",
                          "doc.BSE"], stdout=open("out.bin", "wb"), stderr=open("err.txt", "wb"))
print("%d %.1f" % (status, time.monotonic() - start))
PY
read -r status seconds < seconds.txt
[ "$status" = 1 ] || fail "exit $status, wanted 1"
grep -q 'デバイスから応答がありません (24)' err.txt || fail "the message is: $(cat err.txt)"
# A lower bound, which load only makes surer; the upper one is the time-out twice over.
awk -v s="$seconds" 'BEGIN { exit !(s >= 10) }' || fail "the time-out came after $seconds s"
awk -v s="$seconds" 'BEGIN { exit !(s < 19) }' || fail "closing waited again: $seconds s in all"
finish
