# Waiting for a key costs no processor time: the program blocks in the terminal read. Its user
# and system time over a few seconds of waiting at the drive menu (from /proc) must stay near
# zero; the bound is generous, a polling loop would use the whole interval.
source "$(dirname "$0")/terminal_harness.bash"

make_base_document "$WORK/DOC.BSE" "ABC"
start_pane 80 30 "cd '$WORK' && echo \$\$ >'$WORK/pid' && exec '$BIN/tenjiplot'"
wait_for '^ファイル名=C:$'
pid=$(cat "$WORK/pid")

cpu_ticks() {
  # Fields 14 and 15 (utime, stime) after the command name, which ends in the last ")".
  local stat
  stat=$(cat "/proc/$pid/stat") || fail "the program is gone"
  stat=${stat##*) }
  set -- $stat
  echo $((${12} + ${13}))
}

before=$(cpu_ticks)
sleep 3
after=$(cpu_ticks)
ticks=$((after - before))
hz=$(getconf CLK_TCK)
# 3 seconds are 3 * hz ticks; a tenth of a second is far more than a blocked read can use.
[ "$ticks" -le $((hz / 10)) ] || fail "$ticks ticks of CPU time (of $((3 * hz))) while waiting"

tm send-keys Escape
wait_for '^終了=Yes No'
tm send-keys y
echo "PASS"
