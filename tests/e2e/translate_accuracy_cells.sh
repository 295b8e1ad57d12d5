# The accuracy set's cells are those of its kana by the independent cell table of
# tests/translate/accuracy/kana_to_cells.py, so the set stays a second opinion on the cell stage;
# and the translator with the installed dictionary keeps at least 90% of its cases exact.
set -u
SOURCE=${TENJI_SOURCE:?TENJI_SOURCE must name the source tree}
cases="$SOURCE/tests/translate/accuracy/cases.tsv"
status=0
python3 "$SOURCE/tests/translate/accuracy/kana_to_cells.py" --check "$cases" || status=1
count=$(grep -vc '^#' "$cases")
if [ "$count" -lt 300 ]; then
  echo "FAIL: the accuracy set has $count cases, fewer than 300"
  status=1
fi
bench="${TENJI_BIN:-}/kana_accuracy_bench"
if [ -x "$bench" ]; then
  figures=$("$bench" "$cases") || { echo "FAIL: the accuracy benchmark did not run"; exit 1; }
  echo "$figures"
  echo "$figures" | awk '$1 == "all" {
      found = 1; kana = $5; cells = $7; sub("%", "", kana); sub("%", "", cells)
      if (kana + 0 < 90 || cells + 0 < 90) { print "FAIL: below 90% exact"; exit 1 } }
    END { if (!found) { print "FAIL: no figure for all cases"; exit 1 } }' || status=1
fi
[ "$status" = 0 ] && echo "PASS"
exit "$status"
