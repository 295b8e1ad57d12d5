# The accuracy set's cells are those of its kana by the independent cell table of
# tests/translate/accuracy/kana_to_cells.py, so the set stays a second opinion on the cell stage.
set -u
SOURCE=${TENJI_SOURCE:?TENJI_SOURCE must name the source tree}
python3 "$SOURCE/tests/translate/accuracy/kana_to_cells.py" --check \
  "$SOURCE/tests/translate/accuracy/cases.tsv" || exit 1
count=$(grep -vc '^#' "$SOURCE/tests/translate/accuracy/cases.tsv")
if [ "$count" -lt 300 ]; then
  echo "FAIL: the accuracy set has $count cases, fewer than 300"
  exit 1
fi
echo "PASS"
