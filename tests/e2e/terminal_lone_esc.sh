# A lone Esc reaches the dialogue at once, not after the second that curses waits by default
# to see whether a cursor key sequence follows, and what follows it is ordinary keys; a cursor
# key (Esc [ C is Right) is still one key, never an Esc. (What the keys do in the widgets is a
# screen case: tests/screens/key_codes.)
source "$(dirname "$0")/terminal_harness.bash"
# Without the program's own short wait, curses would wait ESCDELAY for the rest of a sequence:
# ten seconds here, so that the bound below can be generous enough for a loaded machine and
# still tell the two apart.
export ESCDELAY=10000

make_base_document "$WORK/DOC.BSE" "ABC"
start_dialogue 80 30 "$WORK"
wait_for '^ファイル名=C:$'
tm send-keys Enter
wait_for '^DOC\.BSE'

# Esc in the chooser goes up to the drive menu.
start=$(date +%s%N)
tm send-keys Escape
wait_for '^ファイル名=C:$'
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$elapsed" -lt 5000 ] || fail "a lone Esc took $elapsed ms"

# Once Esc has been taken, "[" is ignored by the drive menu and "C" chooses drive C:, where
# the three as one sequence (Right) would change nothing.
tm send-keys -l '[C'
wait_for '^DOC\.BSE'

# Right in the destination menu moves from RS-232C_1 to RS-232C_2; read as Esc it would leave
# the run for the end prompt.
tm send-keys Enter
wait_for '^出力先=ｾﾝﾄﾛﾆｸｽ'
tm send-keys Right Enter
wait_for '^出力先=RS-232C_2'
start=$(date +%s%N)
tm send-keys Escape
wait_for '^終了=Yes No'
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$elapsed" -lt 5000 ] || fail "a lone Esc in the page field took $elapsed ms"
tm send-keys y
expect_exit 0
echo "PASS"
