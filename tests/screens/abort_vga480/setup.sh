source "$(dirname "$0")/../base_document.bash"
base_document DOC.BSE "ABC"
# 40 pages of full cells: 999 copies of it take far longer than the case.
lines=()
for ((i = 0; i < 22 * 40; i++)); do lines+=("================================"); done
base_document LONG.BSE "${lines[@]}"
