source "$(dirname "$0")/../base_document.bash"
# A full cell at the sheet's first cell, a line of letters, and one dot at its last column.
base_document DOC.BSE "=" "ABC" "                               A"
