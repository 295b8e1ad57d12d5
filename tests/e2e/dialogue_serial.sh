# A run to a serial line typed under "その他" (a pseudo-terminal stands in for the port), with 7
# data bits, 2 stop bits and the hardware flow control turned off by CS0: the line is set to
# 9600 baud, 2 stop bits, no RTS/CTS and raw output, and it receives exactly the converter's
# stream for a serial device (CR alone, lines unbroken). A pseudo-terminal keeps 8 data bits and
# no parity whatever it is asked, so those two are left to the unit tests of the line settings.
source "$(dirname "$0")/terminal_harness.bash"

make_base_document "$WORK/DOC.BSE" "ABC DEF" "=" "                               A"

start_printer_line
slave=$LINE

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
line_received "$WORK/expected" || fail "the line received another stream"
tm send-keys Enter
expect_exit 0
echo "PASS"
