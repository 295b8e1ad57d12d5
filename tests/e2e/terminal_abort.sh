# A key pressed while a job runs offers "中止=" on row 4 with "No" highlighted: by brightness on
# Vga480, by reverse video on Line400. No lets the job go on (row 4 is blank again); Yes ends it
# long before its many copies are done, and the end prompt follows on row 5.
source "$(dirname "$0")/terminal_harness.bash"

build_locale ja_JP UTF-8 ja_JP.UTF-8
# 40 pages of full cells: 999 copies of it take far longer than the test.
lines=()
for ((i = 0; i < 22 * 40; i++)); do lines+=("================================"); done
make_base_document "$WORK/DOC.BSE" "${lines[@]}"

# run_profile LOCALE ROWS PATTERN_OF_ROW_4: PATTERN is what the highlighted "No" looks like.
run_profile() {
  local locale=$1 rows=$2 highlighted=$3
  new_server "$locale"
  # The job runs flat out until it is aborted: at the lowest priority, tests that run beside
  # this one keep their share of the processor.
  start_pane 80 "$rows" "cd '$WORK' && LOCPATH='$WORK/locales' LC_ALL=$locale nice -n 19 '$BIN/tenjiplot' \
    DOC.BSE; echo \$? >'$WORK/status'; echo ENDED; exec sleep 120"
  choose_other_device /dev/null
  # Start page, end page, then 999 copies, margin and pen as they start, and Yes.
  press_enter 2
  tm send-keys -l 999
  press_enter 4
  wait_for '^部数= '
  tm send-keys x
  wait_for '^中止=Yes No'
  local row4
  row4=$(screen_escaped | sed -n 4p)
  [[ $row4 == *"$highlighted"* ]] || fail "$locale: No is not highlighted in '$(cat -v <<<"$row4")'"
  [[ $row4 != *"$highlighted"Yes* ]] || fail "$locale: Yes is highlighted too"

  tm send-keys n
  wait_until_gone '中止='
  [ -z "$(screen_row 4 | cut -c1-11 | tr -d ' ')" ] || fail "$locale: row 4 is not blank again"
  wait_for '^部数= '

  tm send-keys x
  wait_for '^中止=Yes No'
  tm send-keys y
  wait_for '^終了=Yes No'
  [[ $(screen_row 4) == "中止=Yes "* ]] || fail "$locale: row 4 is '$(screen_row 4)'"
  [[ $(screen_row 5) == "終了=Yes No "* ]] || fail "$locale: the end prompt is not on row 5"
  local copy
  copy=$(screen_row 2)
  [[ $copy =~ ^部数=\ ([0-9]+) ]] && [ "${BASH_REMATCH[1]}" -lt 999 ] ||
    fail "$locale: the job was not aborted ($copy)"
  # Yes is offered first after a job.
  tm send-keys Enter
  expect_exit 0
}

# Vga480: "No" in bright white (colour 15), "Yes" in white (7).
run_profile C.UTF-8 30 $'\e[97mNo'
# Line400: "No" black on white.
run_profile ja_JP.UTF-8 25 $'\e[30m\e[47mNo'
echo "PASS"
