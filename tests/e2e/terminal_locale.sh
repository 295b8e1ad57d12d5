# The date text follows the locale's date order, and the display profile follows the date
# text: month first (the C locale, 08-15-1998) gives Vga480, year first (Swedish 1998-08-15,
# Japanese 1998年08月15日) gives Line400.
source "$(dirname "$0")/terminal_harness.bash"

build_locale sv_SE UTF-8 sv_SE.UTF-8
build_locale ja_JP UTF-8 ja_JP.UTF-8

check_locale() {
  local locale=$1 pattern=$2
  local shown
  shown=$(LOCPATH="$WORK/locales" LC_ALL=$locale "$BIN/tenjiplot" --date-text) ||
    fail "--date-text failed in $locale"
  [[ $shown =~ $pattern ]] || fail "$locale gives '$shown'"
}

check_locale C.UTF-8 '^[0-9]{2}-[0-9]{2}-[0-9]{4} Vga480$'
check_locale C '^[0-9]{2}-[0-9]{2}-[0-9]{4} Vga480$'
check_locale sv_SE.UTF-8 '^[0-9]{4}-[0-9]{2}-[0-9]{2} Line400$'
check_locale ja_JP.UTF-8 '^[0-9]{4}-[0-9]{2}-[0-9]{2} Line400$'
echo "PASS"
