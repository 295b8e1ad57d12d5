source "$(dirname "$0")/../base_document.bash"
# Line 0: a full cell (dots 1-6) in column 0; line 1: one cell with dot 1 only, in column 31.
# The name holds the Shift-JIS bytes of "～" and a backslash, which the status shows as the
# console shows code page 932.
base_document "$(printf 'A\x81\x60\\B.BSE')" "=" "                               A"
