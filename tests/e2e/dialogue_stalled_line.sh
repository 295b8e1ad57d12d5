# A serial line whose printer stops taking (a pseudo-terminal nobody reads for a while): the
# dialogue shows that the device does not answer with "再試行 中止", and once the printer reads
# again, Retry goes on where the line stopped: the line receives exactly the converter's stream.
# The test hook TENJIPLOT_TEST_PORT_TIMEOUT_MS gives the port a time-out of one second instead
# of ten (tests/e2e/device_time_out.sh waits the real one).
source "$(dirname "$0")/terminal_harness.bash"
export TENJIPLOT_TEST_PORT_TIMEOUT_MS=1000

# Far more dot commands than the buffers of a pseudo-terminal hold.
lines=()
for ((i = 0; i < 44; i++)); do lines+=("================================"); done
make_base_document "$WORK/DOC.BSE" "${lines[@]}"

# The printer's side: keeps the line open, reads nothing until told to go, then writes all it
# reads to a file until told to stop.
cat >"$WORK/line.py" <<'PY'
import os, pty, select, sys, time
master, slave = pty.openpty()
with open(sys.argv[1] + ".tmp", "w") as f:
    f.write(os.ttyname(slave))
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
while not os.path.exists(sys.argv[3] + ".go"):
    time.sleep(0.05)
with open(sys.argv[2], "wb") as out:
    while not os.path.exists(sys.argv[3]):
        ready, _, _ = select.select([master], [], [], 0.1)
        if ready:
            try:
                data = os.read(master, 65536)
            except OSError:
                data = b""
            out.write(data)
            out.flush()
os.close(slave)
PY
python3 "$WORK/line.py" "$WORK/slave" "$WORK/received" "$WORK/stop" &
line_pid=$!
trap 'kill "$line_pid" 2>/dev/null; cleanup' EXIT
stop_line() { touch "$WORK/stop.go" "$WORK/stop"; wait "$line_pid" 2>/dev/null; }
wait_for_file "$WORK/slave"
slave=$(cat "$WORK/slave")

start_dialogue 80 30 "$WORK" DOC.BSE
choose_other_device "\"$slave:9600,N,8,1,CS0\""
press_enter 6
# The message stands over the preview, whose dots show through its blanks.
wait_for 'デバイスから応答がありません.再試行.中止'
touch "$WORK/stop.go"
# Retry is offered first.
tm send-keys Enter
wait_for '^終了=Yes No' 60

"$BIN/tenjiplot-convert" --device "$slave:9600,N,8,1,CS0" -o "$WORK/expected" "$WORK/DOC.BSE" ||
  fail "the converter failed"
for ((tries = 0; tries < 100; tries++)); do
  cmp -s "$WORK/received" "$WORK/expected" && break
  sleep 0.05
done
stop_line
cmp "$WORK/received" "$WORK/expected" || fail "the line received another stream after Retry"
tm send-keys y
expect_exit 0
echo "PASS"
