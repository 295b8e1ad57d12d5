#!/usr/bin/env bash
# Texts through a private tenjiplot-printer: a Japanese text sent as text/plain, in UTF-8 or
# Shift-JIS, or sent as application/octet-stream and told from its bytes, reaches a file:
# device as the very bytes of the converter for the same text, which are those of
# tenjiplot-translate's BASE document; Unicode braille sent as text/plain is still read as cells.
set -u
source "$(dirname "$0")/printer_harness.bash"
[ -d /var/lib/mecab/dic/ipadic-utf8 ] || { echo "no MeCab dictionary"; exit 77; }
export XDG_CONFIG_HOME="$work/config"

start_server
: > "$work/emb.prn"
add_printer emb "file://$work/emb.prn"
job_for() { : > "$work/emb.prn"; print_job emb "$@"; }

# expect_text NAME JOB DOCUMENT: the job completed and the device holds the converter's stream
# of DOCUMENT.
expect_text() {
  local name=$1 job=$2 document=$3
  [ -n "$job" ] || { fail "$name: not accepted: $(grep -m1 status-code "$work/print.out")"; return; }
  local state_now
  state_now=$(wait_job emb "$job")
  [ "$state_now" = completed ] ||
    { fail "$name: job $state_now: $(job_attribute emb "$job" job-state-message)"; return; }
  "$CONVERT" "$document" > "$work/want.prn" 2> /dev/null || fail "$name: the converter failed"
  cmp -s "$work/want.prn" "$work/emb.prn" ||
    fail "$name: the device holds $(wc -c < "$work/emb.prn") bytes, the converter made $(wc -c < "$work/want.prn")"
}

cd "$work" || exit 1
printf '今日は雨なので、体育館で遊びます。\n　明日は晴れるでしょう。\n' > ame.txt
iconv -f UTF-8 -t CP932 ame.txt > ame-sjis.txt
printf 'just some text\n' > plain.txt

expect_text "UTF-8 as text/plain" "$(job_for ame.txt text/plain)" ame.txt
expect_text "Shift-JIS as text/plain" "$(job_for ame-sjis.txt text/plain)" ame-sjis.txt
expect_text "Shift-JIS as octet-stream" "$(job_for ame-sjis.txt application/octet-stream)" ame-sjis.txt
# A text/plain of Latin letters alone is a text too, as a .txt is.
expect_text "English as text/plain" "$(job_for plain.txt text/plain)" plain.txt
# The translator's own document, and its Unicode braille, emboss the same.
"$BIN/tenjiplot-translate" ame.txt > ame.bse 2> /dev/null || fail "translate: exit $?"
cmp -s <("$CONVERT" ame.bse) <("$CONVERT" ame.txt) || fail "the converter's text differs from its BASE"
"$BIN/tenjiplot-translate" --to unicode ame.txt > ame-cells.txt 2> /dev/null || fail "translate --to unicode"
expect_text "Unicode braille as text/plain" "$(job_for ame-cells.txt text/plain)" ame.txt

stop_server
finish
