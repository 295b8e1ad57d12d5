#!/usr/bin/env bash
# Every manual page of man/ and man/ja/, as the distribution's man (man-db and groff) shows it
# in a Japanese and in a plain UTF-8 locale, and as mandoc checks and shows it: no warning from
# either, a whatis line for apropos, and in the Japanese pages Japanese section headings, no
# blank that a source line break or a macro put between two Japanese characters, and no word
# that a line break cuts in two.
set -u
# The converter's harness: a private work folder, fail, fail_now and finish.
source "$(dirname "$0")/convert_harness.bash"
SOURCE=$(cd "${TENJI_SOURCE:?}" && pwd) || exit 1
for tool in man groff preconv mandoc lexgrog python3; do
  command -v "$tool" > /dev/null || fail_now "$tool is not installed"
done
[ -d /var/lib/mecab/dic/ipadic-utf8 ] || fail_now "no MeCab dictionary (mecab-ipadic-utf8) to tell the words"
bash "$SOURCE/tests/support/build_locale.sh" ja_JP UTF-8 ja_JP.UTF-8 "$work/locales" ||
  fail_now "no ja_JP.UTF-8 locale"

# bounded WHAT COMMAND...: COMMAND with a time limit. A page that makes a formatter run without
# end (groff once did on a Japanese paragraph) fails by its name instead of holding the run. The
# command may stand in a pipeline, a subshell of its own: the failure is told on the test's own
# output (descriptor 3) and kept in a file that is counted at the end.
TOOL_SECONDS=30
exec 3>&1
bounded() {
  local what=$1
  shift
  timeout -k 5 "$TOOL_SECONDS" "$@"
  local status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "FAIL: $name: $what did not end within $TOOL_SECONDS s" >&3
    echo "$name: $what" >> "$work/hung"
  fi
  return "$status"
}

shopt -s nullglob
english=("$SOURCE"/man/*.[1-9])
japanese=("$SOURCE"/man/ja/*.[1-9])
[ ${#english[@]} -gt 0 ] && [ ${#japanese[@]} -gt 0 ] || fail_now "no manual pages"

# japanese_text RENDERED NAME: the headings of a rendered page are Japanese, and no blank stands
# between two Japanese characters (kana, kanji, half-width katakana, Japanese punctuation)
# outside the synopsis, whose arguments are words of their own. Kana braille divides its words
# by blanks, so a blank between two katakana is its own.
japanese_text() {
  python3 - "$1" "$2" <<'EOF'
import re, sys
rendered, name = sys.argv[1], sys.argv[2]
japanese = "\u3000-\u30ff\u4e00-\u9fff\uff01-\uff9f"
blank = re.compile("([%s]) +([%s])" % (japanese, japanese))
lines = open(rendered, encoding="utf-8").read().split("\n")
body = [l for l in lines if l.strip()][1:-1]  # without the header and the footer line
section, faults = "", []
for line in body:
    if not line.startswith(" "):
        section = line
        if not re.search("[%s]" % japanese, line):
            faults.append("heading not in Japanese: " + line)
        continue
    if section == "書式":
        continue
    for match in blank.finditer(line):
        if all("\u30a0" <= c <= "\u30ff" for c in match.group(1) + match.group(2)):
            continue
        faults.append("blank between %s and %s: %s" % (match.group(1), match.group(2), line.strip()))
for fault in faults:
    print("FAIL: %s: %s" % (name, fault))
sys.exit(1 if faults else 0)
EOF
}

for page in "${english[@]}" "${japanese[@]}"; do
  name=${page#"$SOURCE"/}
  # man-db in both locales, with every groff warning (w: all, and also undefined macros,
  # strings and registers): the page's own text, its macros and line breaking.
  for locale in ja_JP.UTF-8 C.UTF-8; do
    LOCPATH="$work/locales" LC_ALL=$locale LANG=$locale MANWIDTH=80 \
      bounded "man in $locale" man --warnings=w -l "$page" > "$work/man.txt" 2> "$work/man.err" ||
      fail "$name: man failed in $locale"
    [ -s "$work/man.err" ] && fail "$name: man in $locale: $(head -5 "$work/man.err")"
    [ -s "$work/man.txt" ] || fail "$name: man shows nothing in $locale"
  done
  # groff itself, as man-db runs it, for a reader on another man.
  bounded preconv preconv -e UTF-8 "$page" | bounded groff groff -mandoc -Tutf8 -ww -z 2> "$work/groff.err" ||
    fail "$name: groff failed"
  [ -s "$work/groff.err" ] && fail "$name: groff: $(head -5 "$work/groff.err")"

  bounded "mandoc -T lint" mandoc -T lint -W warning "$page" > "$work/lint.txt" 2>&1
  [ -s "$work/lint.txt" ] && fail "$name: mandoc: $(head -5 "$work/lint.txt")"
  bounded mandoc mandoc -T utf8 -O width=80 "$page" > "$work/mandoc.txt" 2> "$work/mandoc.err" ||
    fail "$name: mandoc cannot show it"
  [ -s "$work/mandoc.err" ] && fail "$name: mandoc: $(head -5 "$work/mandoc.err")"

  bounded lexgrog lexgrog "$page" > /dev/null 2>&1 || fail "$name: no whatis line for apropos"

  case $name in
    man/ja/*)
      LOCPATH="$work/locales" LC_ALL=ja_JP.UTF-8 LANG=ja_JP.UTF-8 MANWIDTH=80 \
        bounded "man in ja_JP.UTF-8" man -l "$page" 2> /dev/null | col -bx > "$work/man.txt"
      japanese_text "$work/man.txt" "$name (man)" || failures=$((failures + 1))
      # No word cut in two at the end of a line, on terminals of several widths.
      for width in 80 64 100 50; do
        LOCPATH="$work/locales" LC_ALL=ja_JP.UTF-8 LANG=ja_JP.UTF-8 MANWIDTH=$width \
          bounded "man at $width columns" man -l "$page" 2> /dev/null | col -bx > "$work/man.txt"
        python3 "$SOURCE/tests/support/japanese_line_breaks.py" "$work/man.txt" "$name" "$width" ||
          failures=$((failures + 1))
      done
      col -bx < "$work/mandoc.txt" > "$work/mandoc.plain"
      japanese_text "$work/mandoc.plain" "$name (mandoc)" || failures=$((failures + 1))
      ;;
  esac
done

# Each English page has its Japanese page and the other way round.
for page in "${english[@]}"; do
  [ -f "$SOURCE/man/ja/${page##*/}" ] || fail "no Japanese page for ${page##*/}"
done
for page in "${japanese[@]}"; do
  [ -f "$SOURCE/man/${page##*/}" ] || fail "no English page for ${page##*/}"
done

[ -s "$work/hung" ] && failures=$((failures + $(wc -l < "$work/hung")))
finish
