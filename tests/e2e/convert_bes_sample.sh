#!/usr/bin/env bash
# The BES sample: its generator makes exactly the committed file, and the converter embosses
# all three pages, the figures included.
set -euo pipefail
source "$(dirname "$0")/convert_harness.bash"
sample="$TENJI_SOURCE/samples/FIGURES.BES"

if command -v python3 > /dev/null; then
  python3 "$TENJI_SOURCE/tools/make-bes-sample.py" "$work/made.bes"
  cmp -s "$work/made.bes" "$sample" || fail_now "samples/FIGURES.BES differs from what its generator makes"
fi

"$CONVERT" -o "$work/out.hpgl" --device COM1:9600,N,8,1 --svg "$work/pages" "$sample"
[ "$(grep -o 'AF;' "$work/out.hpgl" | wc -l)" -eq 3 ] || fail_now "not three pages"
[ "$(ls "$work/pages")" = "$(printf 'page-001.svg\npage-002.svg\npage-003.svg')" ] ||
  fail_now "pictures: $(ls "$work/pages")"
# Four figures with their own pens, each ending its line, then the text pen again.
grep -q $'SP3;PA' "$work/out.hpgl" || fail_now "the circle's pen is missing"
grep -q $'SP2;PA' "$work/out.hpgl" || fail_now "the line's pen is missing"
figure_dots=$(grep -c '<circle' "$work/pages/page-002.svg")
[ "$figure_dots" -gt 200 ] || fail_now "only $figure_dots dots on the page of figures"

# The masked line has a gap: no dot of it between x 200 and 280 at y 640.
if grep -E 'cx="(2[0-7][0-9]|280)(\.[0-9]+)?" cy="640"' "$work/pages/page-002.svg" > /dev/null; then
  fail_now "the mask did not cut the line"
fi

# Each text page has an indent code: --indent answers its question on every page.
"$CONVERT" -o "$work/end.hpgl" --device COM1:9600,N,8,1 --indent end "$sample"
"$CONVERT" -o "$work/start.hpgl" --device COM1:9600,N,8,1 --indent start "$sample"
cmp -s "$work/start.hpgl" "$work/out.hpgl" || fail_now "--indent start differs from no check"
if cmp -s "$work/end.hpgl" "$work/out.hpgl"; then fail_now "--indent end changed nothing"; fi
echo ok
