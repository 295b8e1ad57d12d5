# A terminal smaller than the screen (80 columns by 30 rows) gets a notice in Japanese and
# English and takes no keys; once large enough the screen is drawn again, also after growing
# beyond the screen's size.
source "$(dirname "$0")/terminal_harness.bash"

make_base_document "$WORK/DOC.BSE" "ABC"
start_dialogue 60 20 "$WORK"
wait_for 'The terminal is too small'
wait_for '画面が小さすぎます。'
wait_for '80x30'
# A key while the notice stands is not taken: the drive menu still waits afterwards.
tm send-keys Enter
tm resize-window -x 79 -y 40
wait_for '\(79x40\)'
tm resize-window -x 80 -y 30
wait_for '^ファイル名=C:'
screen_text | grep -q 'too small' && fail "the notice stays after the resize"
[ "$(screen_row 5)" = "ファイル名=C:" ] || fail "row 5 is '$(screen_row 5)' after the resize"
[ -z "$(screen_row 6)" ] || fail "the chooser was opened: '$(screen_row 6)'"
tm resize-window -x 100 -y 35
wait_for '^ファイル名=C:'
[ "$(screen_row 1)" = "tenjiplot Ver.0.5  点字プロッタ出力 (2026年12月)" ] ||
  fail "row 1 is '$(screen_row 1)' after growing"
tm send-keys Escape
wait_for '^終了=Yes No'
tm send-keys y
expect_exit 0
echo "PASS"
