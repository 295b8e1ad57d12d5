# A run to a serial line typed under "その他" (a pseudo-terminal stands in for the port), with 7
# data bits, 2 stop bits and the hardware flow control turned off by CS0: the line is set to
# 9600 baud, 2 stop bits, no RTS/CTS and raw output, and it receives exactly the converter's
# stream for a serial device (CR alone, lines unbroken). A pseudo-terminal keeps 8 data bits and
# no parity whatever it is asked, so those two are left to the unit tests of the line settings.
source "$(dirname "$0")/terminal_harness.bash"

make_base_document "$WORK/DOC.BSE" "ABC DEF" "=" "                               A"

# The printer's side: keeps the line open and writes everything it reads to a file until told
# to stop.
cat >"$WORK/line.py" <<'PY'
import os, pty, select, sys, time
master, slave = pty.openpty()
with open(sys.argv[1] + ".tmp", "w") as f:
    f.write(os.ttyname(slave))
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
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
# However the test ends, the printer's side ends with it.
trap 'kill "$line_pid" 2>/dev/null; cleanup' EXIT
stop_line() { touch "$WORK/stop"; wait "$line_pid" 2>/dev/null; }
wait_for_file "$WORK/slave"
slave=$(cat "$WORK/slave")

start_dialogue 80 30 "$WORK" DOC.BSE
# The settings hold commas: the device text is typed within double quotes.
choose_other_device "\"$slave:9600,N,7,2,CS0\""
[ "$(screen_row 6)" = "出力先=その他($slave:9600,N,7,2,CS0)" ] || fail "row 6 is '$(screen_row 6)'"
press_enter 6
wait_for '^終了=Yes No'

settings=$(stty -F "$slave" -a) || fail "stty cannot read the line"
[[ $settings == *'speed 9600 baud'* ]] || { stop_line; fail "the line is not at 9600 baud: $settings"; }
words=$(tr ' ;' '\n\n' <<<"$settings")
for setting in cstopb -crtscts -opost; do
  grep -qx -- "$setting" <<<"$words" || { stop_line; fail "the line is not set to $setting: $settings"; }
done
"$BIN/tenjiplot-convert" --device "$slave:9600,N,7,2,CS0" -o "$WORK/expected" "$WORK/DOC.BSE" ||
  fail "the converter failed"
# The last bytes may still be on their way through the line.
for ((tries = 0; tries < 100; tries++)); do
  cmp -s "$WORK/received" "$WORK/expected" && break
  sleep 0.05
done
stop_line
cmp "$WORK/received" "$WORK/expected" || fail "the line received another stream"
tm send-keys Enter
expect_exit 0
echo "PASS"
