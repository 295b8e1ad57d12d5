# A lone Esc reaches the widgets as 27 at once, not after the second that curses waits by
# default to see whether a cursor key sequence follows; what follows it is ordinary keys. (The
# codes of the other keys are a screen case: tests/screens/key_codes.)
source "$(dirname "$0")/terminal_harness.bash"

start_pane 80 30 "'$BIN/tenjiplot' --key-test"
wait_for 'key test: q ends'

last_line() { screen_text | grep -v '^$' | tail -n 1; }

# wait_for_last LINE: until the last line written is LINE.
wait_for_last() {
  local tries=200
  while ((tries-- > 0)); do
    [ "$(last_line)" = "$1" ] && return 0
    sleep 0.05
  done
  fail "the last line is '$(last_line)', not '$1'"
}

# The bound is generous.
start=$(date +%s%N)
tm send-keys Escape
wait_for_last "key 27"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$elapsed" -lt 900 ] || fail "a lone Esc took $elapsed ms"
# Once Esc has been reported, what follows is ordinary keys, not the rest of a sequence.
tm send-keys -l '[B'
wait_for_last "key 66"
[ "$(screen_text | grep -v '^$' | tail -n 3 | tr '\n' ' ')" = "key 27 key 91 key 66 " ] ||
  fail "Esc, [ and B were not read as three keys"

tm send-keys q
echo "PASS"
