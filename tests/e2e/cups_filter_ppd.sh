#!/usr/bin/env bash
# tenjiplot-cups and the printer description PPD names: a missing one, one that is no regular
# file or no description at all, a default out of range with and without the job's own option
# over it.
set -u
source "$(dirname "$0")/convert_harness.bash"
SAMPLES=$(cd "${TENJI_SOURCE:?}" && pwd)/samples
FILTER="$BIN/tenjiplot-cups"
[ -x "$FILTER" ] || fail_now "no $FILTER"
cd "$work" || exit 1
unset PPD DEVICE_URI

# ppd_filter NAME PPD EXPECTED-EXIT OPTIONS: the filter on HARU.BSE with PPD set, stopped after
# 20 seconds if it is still running (it must never wait for the description).
ppd_filter() {
  local name=$1 ppd=$2 want=$3 options=$4
  PPD=$ppd timeout -s KILL 20 "$FILTER" 7 lp title 1 "$options" "$SAMPLES/HARU.BSE" > out.bin 2> err.txt
  local got=$?
  [ "$got" = "$want" ] || { fail "$name: exit $got, wanted $want"; cat err.txt; }
}

# Missing: the built-in defaults, with a DEBUG: line that names it.
ppd_filter "missing" "$PWD/nosuch.ppd" 0 ""
"$CONVERT" "$SAMPLES/HARU.BSE" > want.bin
cmp -s out.bin want.bin || fail "missing: not the stream of the built-in defaults"
grep -q "^DEBUG: .*nosuch.ppd" err.txt || fail "missing: $(cat err.txt)"

# There but unusable: an ERROR: line that names it, nothing written, never a wait or an abort.
mkdir folder.ppd
mkfifo fifo.ppd
printf 'hello\n' > words.ppd
for ppd in folder.ppd fifo.ppd words.ppd; do
  ppd_filter "$ppd" "$PWD/$ppd" 1 ""
  [ -s out.bin ] && fail "$ppd: stream written"
  grep -q "^ERROR: .*$ppd" err.txt || fail "$ppd: $(cat err.txt)"
done

# A default out of range fails the job only where it applies.
printf '*PPD-Adobe: "4.3"\n*DefaultTenjiMargin: 12\n*DefaultTenjiPen: Small\n' > wide.ppd
ppd_filter "default used" "$PWD/wide.ppd" 1 ""
grep -qx 'ERROR: 引数が許される範囲ではありません (5)' err.txt || fail "default used: $(cat err.txt)"
grep -q '^ERROR: option TenjiMargin=12: ' err.txt || fail "default used: $(cat err.txt)"
ppd_filter "default overridden" "$PWD/wide.ppd" 0 "TenjiMargin=2"
"$CONVERT" --margin 2 --pen small "$SAMPLES/HARU.BSE" > want.bin
cmp -s out.bin want.bin || fail "default overridden: the stream differs"

finish
