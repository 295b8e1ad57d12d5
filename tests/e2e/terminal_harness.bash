# Shared by the terminal_*.sh tests (what is not a screen; screens are cases in
# tests/screens): the real tenjiplot in a tmux pane of fixed size, on a
# private tmux server that is killed when the test ends, whatever the outcome.

set -u
export LC_ALL=C.UTF-8
BIN=${TENJI_BIN:?TENJI_BIN must name the build/bin directory}
WORK=$(mktemp -d)
# The settings files of whoever runs the tests stay out of them.
export XDG_CONFIG_HOME="$WORK/config"
SOCKET_BASE="tenji-$$-$RANDOM"
SOCKET=$SOCKET_BASE
SOCKETS=("$SOCKET")
cat >"$WORK/tmux.conf" <<'CONF'
set -g status off
set -g remain-on-exit on
set -g default-terminal tmux-256color
set -g history-limit 0
CONF

tm() { tmux -L "$SOCKET" -f "$WORK/tmux.conf" "$@"; }

cleanup() {
  [ -n "${LINE_PID:-}" ] && kill "$LINE_PID" 2>/dev/null
  local socket
  for socket in "${SOCKETS[@]}"; do
    tmux -L "$socket" kill-server >/dev/null 2>&1
  done
  rm -rf "$WORK"
}

# new_server NAME: later commands go to a fresh tmux server (a server just killed may still
# hold its socket for a moment).
new_server() {
  tm kill-server >/dev/null 2>&1
  SOCKET="$SOCKET_BASE-$1"
  SOCKETS+=("$SOCKET")
}
trap cleanup EXIT

# start_pane WIDTH HEIGHT COMMAND: the command runs under sh in a detached session.
start_pane() {
  local width=$1 height=$2
  shift 2
  tm new-session -d -x "$width" -y "$height" -- sh -c "$*"
}

screen_text() { tm capture-pane -p; }
# screen_row N: row N (from 1) of the screen's text, for a script that checks a row beside the
# streams and files it is about; screen_escaped_row N: the same row with its colour sequences.
screen_row() { screen_text | sed -n "${1}p"; }
screen_escaped_row() { tm capture-pane -p -e | sed -n "${1}p"; }
pane_value() { tm display-message -p "$1"; }

fail() {
  echo "FAIL: $*"
  echo "----- screen -----"
  screen_text 2>/dev/null
  echo "------------------"
  exit 1
}

# wait_for PATTERN [SECONDS]: until the screen shows the (grep -E) pattern.
wait_for() {
  local pattern=$1 seconds=${2:-20}
  local tries=$((seconds * 20))
  local text
  while ((tries-- > 0)); do
    text=$(screen_text 2>&1) || fail "tmux: $text"
    if grep -qE -- "$pattern" <<<"$text"; then return 0; fi
    sleep 0.05
  done
  fail "the screen never showed /$pattern/"
}

# wait_for_file PATH [SECONDS]
wait_for_file() {
  local path=$1 seconds=${2:-20}
  local tries=$((seconds * 20))
  while ((tries-- > 0)); do
    if [ -s "$path" ]; then return 0; fi
    sleep 0.05
  done
  fail "$path never appeared"
}

# make_base_document PATH LINE...: a BASE document holding the given Braille ASCII lines, made
# as the screen cases make theirs.
source "$(dirname "${BASH_SOURCE[0]}")/../screens/base_document.bash"
make_base_document() { base_document "$@"; }

# build_locale INPUT CHARMAP NAME: compiles a locale into $WORK/locales (the machine may have
# only C and C.UTF-8); use it with LOCPATH="$WORK/locales" LC_ALL=NAME.
build_locale() {
  bash "$(dirname "${BASH_SOURCE[0]}")/../support/build_locale.sh" "$1" "$2" "$3" "$WORK/locales" ||
    fail "no locale $3"
}

# start_printer_line [paused]: the printer's side of a serial line, a pseudo-terminal whose
# line is then $LINE; it writes all it reads to $WORK/received until stop_line. Started
# "paused", it reads nothing until resume_line.
start_printer_line() {
  mkdir -p "$WORK/printer"
  [ "${1:-}" = paused ] && touch "$WORK/printer/paused"
  python3 "$(dirname "${BASH_SOURCE[0]}")/../support/printer_line.py" "$WORK/line" \
    "$WORK/received" "$WORK/printer" &
  LINE_PID=$!
  wait_for_file "$WORK/line"
  LINE=$(cat "$WORK/line")
}
resume_line() { rm -f "$WORK/printer/paused"; }
# line_received EXPECTED: after the last bytes on their way through the line, stops the
# printer's side and answers whether the line received exactly the file EXPECTED.
line_received() {
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    cmp -s "$WORK/received" "$1" && break
    sleep 0.05
  done
  stop_line
  cmp "$WORK/received" "$1"
}
stop_line() {
  touch "$WORK/printer/stop"
  wait "$LINE_PID" 2>/dev/null
  LINE_PID=
}

# The dialogue of tenjiplot. start_dialogue WIDTH HEIGHT DIR [ARGUMENTS]: tenjiplot started in
# DIR (drive C:), its exit status in $WORK/status, then "ENDED" on the pane.
start_dialogue() {
  local width=$1 height=$2 dir=$3
  shift 3
  start_pane "$width" "$height" "cd '$dir' && '$BIN/tenjiplot' $*; echo \$? >'$WORK/status'; \
    echo ENDED; exec sleep 120"
}

# choose_other_device TEXT: at the destination menu, with RS-232C_1 highlighted (the first
# run), picks その他 and types TEXT as the device text.
choose_other_device() {
  wait_for '^出力先=ｾﾝﾄﾛﾆｸｽ RS-232C_1 RS-232C_2 その他'
  tm send-keys Right Right Enter
  wait_for '\)=\? ?$'
  tm send-keys -l "$1"
  tm send-keys Enter
  wait_for '^出力先=その他\('
}

# press_enter N: N times Enter, each answer taking its start value.
press_enter() {
  local n=$1
  while ((n-- > 0)); do tm send-keys Enter; done
}

# expect_exit STATUS: after the program ended.
expect_exit() {
  wait_for '^ENDED$'
  [ "$(cat "$WORK/status")" = "$1" ] || fail "exit status $(cat "$WORK/status"), not $1"
}
