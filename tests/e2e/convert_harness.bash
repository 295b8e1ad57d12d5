# Shared by the convert_*.sh tests: the built tenjiplot-convert, a private work folder removed
# when the test ends whatever the outcome, the two ways of failing, and builders of document
# bytes. The tests set their own shell options before sourcing this.

export LC_ALL=C.UTF-8
BIN="${TENJI_BIN:?TENJI_BIN must name the build/bin directory}"
# Absolute, as some tests work inside $work.
BIN=$(cd "$BIN" && pwd) || exit 1
CONVERT="$BIN/tenjiplot-convert"
[ -x "$CONVERT" ] || { echo "no $CONVERT"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# fail MESSAGE: counts a failure and goes on, so one run shows every check that broke; `finish`
# ends the test with the count.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
  fi
  echo "all passed"
}

# fail_now MESSAGE: ends the test at once, for checks that the later ones build on.
fail_now() {
  echo "FAIL: $*" >&2
  exit 1
}

# run NAME EXPECTED-EXIT ARGS...: the converter in the current folder, standard output to
# out.bin, standard error to err.txt.
run() {
  local name=$1 want=$2
  shift 2
  "$CONVERT" "$@" > out.bin 2> err.txt
  local got=$?
  [ "$got" = "$want" ] || { fail "$name: exit $got, wanted $want"; cat err.txt; }
}

# BASE documents: 508 bytes of padding, the mark "3222", 2 bytes, then the text.
base_padding() { head -c 508 /dev/zero | tr '\0' ' '; }
base_header() { base_padding; printf '3222  '; }
# base_document NAME TEXT: the text given as a printf format.
base_document() {
  local name=$1 text=$2
  { base_header; printf "$text"; } > "$name"
}

# Bytes given as decimal numbers.
bytes() { local b; for b in "$@"; do printf "\\x$(printf %02x "$b")"; done; }
# The BES header, optionally with another second mark.
bes_header() {
  printf '%%BET400%%'; head -c 13 /dev/zero; printf '%s' "${1:-53322}"; head -c 999 /dev/zero
}
# A BES page: its length field (the codes plus two), then the codes.
bes_page() { local n=$(($# + 2)); bytes $((n & 255)) $((n >> 8)); bytes "$@"; }
