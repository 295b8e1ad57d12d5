# Keys of a real terminal as the dialogue's widgets take them: the cursor keys and Delete in
# the page field and the menus, every form of BackSpace and Enter, plain letters in the line
# input, and a lone Esc at once, not after the second that curses waits by default.
source "$(dirname "$0")/terminal_harness.bash"

make_base_document "$WORK/DOC.BSE" "ABC"
start_dialogue 80 30 "$WORK"
wait_for '^ファイル名=C:$'
tm send-keys Enter
wait_for '^DOC\.BSE'
tm send-keys Enter

# Right, Right, Left from RS-232C_1: RS-232C_2 (a lost Left gives その他, a lost Right ｾﾝﾄﾛﾆｸｽ).
wait_for '^出力先=ｾﾝﾄﾛﾆｸｽ'
tm send-keys Right Right Left Enter
wait_for '^出力先=RS-232C_2\(COM2:9600,N,8,1\)$'

# field KEY... EXPECTED: the start page field after the keys.
field() {
  local expected=${*: -1}
  tm send-keys "${@:1:$#-1}"
  local tries=200
  while ((tries-- > 0)); do
    [ "$(screen_row 7)" = "開始ページ=${expected}_" ] && return 0
    sleep 0.05
  done
  fail "after $* the field shows '$(screen_row 7)'"
}
wait_for '^開始ページ=  1_$'
field Up '  2'
field Up '  3'
field Down '  2'
field Right '  3'
field Left '  0'
field 1 '  1'
field 2 ' 12'
field 3 '123'
field BSpace ' 12'
field C-h '  1'
field 4 ' 14'
field DC '  1'

# Enter in its three forms goes on to the next field.
tm send-keys Enter
wait_for '^終了ページ=  0_'
tm send-keys C-j
wait_for '^部数=  1_'
tm send-keys KPEnter
wait_for '^左余白数=  0_'

# A lone Esc is taken by itself and promptly: the end prompt follows. The bound is generous.
start=$(date +%s%N)
tm send-keys Escape
wait_for '^終了=Yes No'
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$elapsed" -lt 900 ] || fail "a lone Esc took $elapsed ms"

# Once Esc has been taken, what follows is ordinary keys, not the rest of a sequence: in the
# drive menu that Esc in the chooser leads to, "[" is ignored and "C" chooses drive C:, where
# a cursor key (Esc [ C is Right) would change nothing.
tm send-keys n
wait_for '^DOC\.BSE'
tm send-keys Escape
wait_for '^ファイル名=C:$'
tm send-keys -l '[C'
wait_for '^DOC\.BSE'

# Letters arrive as themselves in the line input.
tm send-keys Enter
wait_for '^出力先=ｾﾝﾄﾛﾆｸｽ'
tm send-keys Right Enter
wait_for '\)=\? ?$'
tm send-keys -l 'aA'
wait_for '^出力先\(COM2:9600,N,8,1\)=\? aA$'
tm send-keys BSpace
wait_for '^出力先\(COM2:9600,N,8,1\)=\? a$'
tm send-keys Enter
wait_for '^出力先=その他\(a\)$'
tm send-keys Escape
wait_for '^終了=Yes No'
tm send-keys y
expect_exit 0
echo "PASS"
