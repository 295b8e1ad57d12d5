# Keys of a real terminal as the widgets receive them: the cursor keys and Delete as 0 and
# their extended code, every form of BackSpace and Enter as 8 and 13, and a lone Esc as 27
# at once, not after the second that curses waits by default.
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

# Sends one key and expects its line; a marker key between two checks makes each check see
# a new line even when two keys give the same code.
check_key() {
  local expected=$1
  shift
  tm send-keys "$@"
  wait_for_last "key $expected"
  tm send-keys -l '|'
  wait_for_last "key 124"
}

check_key '0+72' Up
check_key '0+80' Down
check_key '0+75' Left
check_key '0+77' Right
check_key '0+83' DC
check_key '8' BSpace
check_key '8' C-h
check_key '13' Enter
check_key '13' C-j
check_key '13' KPEnter
check_key '97' a
check_key '65' A

# A lone Esc is reported by itself and promptly: curses' own default would hold it for a
# second to see whether a cursor key sequence follows. The bound is generous.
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
