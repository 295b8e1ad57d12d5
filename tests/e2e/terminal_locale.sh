# The display profile follows the locale's date order: month first (the C locale, 08-15-1998)
# gives Vga480, 30 rows with the selection in bright white; year first (Swedish 1998-08-15,
# Japanese 1998年08月15日) gives Line400, 25 rows with the selection in reverse video.
source "$(dirname "$0")/terminal_harness.bash"

build_locale sv_SE UTF-8 sv_SE.UTF-8
build_locale ja_JP UTF-8 ja_JP.UTF-8

# check_locale LOCALE PROFILE
check_locale() {
  local locale=$1 profile=$2
  new_server "$locale"
  # 25 rows are enough for Line400 only.
  start_pane 80 25 "cd '$WORK' && LOCPATH='$WORK/locales' LC_ALL=$locale '$BIN/tenjiplot'; \
    echo ENDED; exec sleep 120"
  if [ "$profile" = Vga480 ]; then
    wait_for '80x30'
    tm resize-window -x 80 -y 30
  fi
  # The C locale shows no Japanese: only the drive is looked for.
  wait_for '=C:$'
  local row5
  row5=$(screen_escaped_row 5)
  case "$profile" in
    Vga480) [[ $row5 == *$'\e[97mC:'* ]] || fail "$locale: C: is not bright: '$(cat -v <<<"$row5")'" ;;
    Line400) [[ $row5 == *$'\e[30m\e[47mC:'* ]] || fail "$locale: C: is not reversed: '$(cat -v <<<"$row5")'" ;;
  esac
  tm send-keys Escape
  wait_for '=Yes No'
  tm send-keys y
  wait_for '^ENDED$'
}

check_locale C.UTF-8 Vga480
check_locale C Vga480
check_locale sv_SE.UTF-8 Line400
check_locale ja_JP.UTF-8 Line400
echo "PASS"
