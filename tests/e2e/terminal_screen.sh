# The screen as the operator sees it in a real terminal: Japanese status text in the columns
# the console gives it, code page 932 characters (backslash, fullwidth tilde) in a file name,
# and the preview sheet with the embossed dots as braille patterns.
source "$(dirname "$0")/terminal_harness.bash"

# A file name with the Shift-JIS bytes of "～" and a backslash: the status shows them as the
# console shows code page 932.
name=$(printf 'A\x81\x60\\B.BSE')
document="$WORK/$name"
# Line 0: a full cell (dots 1-6) in column 0; line 1: one cell with dot 1 only, in column 31.
make_base_document "$document" "=" "                               A"

start_dialogue 80 30 "$WORK" "'$document'"
wait_for '^出力先='
[ "$(screen_row 5)" = "ファイル名=$WORK/A～\\B.BSE" ] || fail "row 5 is '$(screen_row 5)'"
choose_other_device /dev/null
press_enter 6
wait_for '^終了=Yes No'

row1=$(screen_row 1)
[ "$row1" = "ファイル名=$WORK/A～\\B.BSE" ] || fail "row 1 is '$row1'"
row2=$(screen_row 2)
[ "$row2" = "部数= 1" ] || fail "row 2 is '$row2'"
# "ページ=" takes 7 columns, the number follows after its blank.
row3=$(screen_row 3)
prefix=${row3%%1*}
[ "$(columns_of "$prefix")" -eq 8 ] || fail "the page number of '$row3' is not in column 9"

# The sheet spans pixel columns 200-440: text columns 26-56. Its left edge is the first
# braille character of row 4, behind 25 columns (the end prompt and blanks).
row4=$(screen_row 4)
[[ $row4 == "終了=Yes No "* ]] || fail "the end prompt is not on row 4: '$row4'"
left=${row4%%[⠁-⣿]*}
[ "$(columns_of "$left")" -eq 25 ] || fail "the sheet does not begin in column 26: '$row4'"
# Line 0 of the page lies at pixel rows 49-55 (text row 4, sub-dot rows 1 and 2) and the full
# cell's two dot columns at pixel columns 200 and 203 (the left half of text column 26): the
# cell shows braille dots 1 and 2.
# (The two characters of 終了 take two columns each.)
cell=${row4:${#left}:1}
[ "$cell" = "⠃" ] || fail "the full cell of line 0 shows '$cell' in '$row4'"
# The dot of line 1, column 31 (page x 465, y 41): pixel column 432, row 66, the top left
# sub-dot of text row 5, column 55.
row5=$(screen_row 5)
[ "${row5:54:1}" = "⠁" ] || fail "row 5, column 55 shows '${row5:54:1}' in '$row5'"
# The sheet around the dots is drawn in its own colour: white (47) behind the braille cells.
screen_escaped | sed -n 5p | grep -q $'\e\\[47m' || fail "row 5 shows no sheet colour"

# Yes is offered first after a job to a device.
tm send-keys Enter
expect_exit 0
echo "PASS"
