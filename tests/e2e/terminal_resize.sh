# A terminal smaller than the screen (80 columns by 30 rows) gets a notice in Japanese and
# English and takes no keys; once large enough the screen is drawn again, also after growing
# beyond the screen's size.
source "$(dirname "$0")/terminal_harness.bash"

make_base_document "$WORK/DOC.BSE" "ABC"
start_pane 60 20 "'$BIN/tenjiplot' --device /dev/null '$WORK/DOC.BSE'; echo ENDED; exec sleep 120"
wait_for 'The terminal is too small'
wait_for '画面が小さすぎます。'
wait_for '80x30'
# A key while the notice stands is not taken: the program still waits afterwards.
tm send-keys Enter
tm resize-window -x 79 -y 40
wait_for '\(79x40\)'
tm resize-window -x 80 -y 30
wait_for 'any key: end'
screen_text | grep -q 'too small' && fail "the notice stays after the resize"
[ "$(screen_row 2)" = "部数= 1" ] || fail "row 2 is '$(screen_row 2)' after the resize"
tm resize-window -x 100 -y 35
wait_for 'any key: end'
[ "$(screen_row 1)" = "ファイル名=$WORK/DOC.BSE" ] || fail "row 1 is '$(screen_row 1)' after growing"
tm send-keys Enter
wait_for '^ENDED$'
echo "PASS"
