#!/usr/bin/env bash
# Job values a printer refuses, each with its own words: a margin sent as a keyword, a pen sent
# as an integer, a page range past the last page a document may have (with the numbers sent).
# (A name is taken for any of them: CUPS queues send `lp -o` options as names.)
set -u
source "$(dirname "$0")/printer_harness.bash"

: > emb.prn
start_server
add_printer emb "file://$work/emb.prn"
while IFS='|' read -r attribute message; do
  job=$(print_job emb "$SAMPLES/HARU.BSE" application/vnd.tenjiplot-bes " ATTR $attribute")
  [ -n "$job" ] || { fail "'$attribute' was refused at once: $(cat print.out)"; continue; }
  ended=$(wait_job emb "$job")
  [ "$ended" = aborted ] || fail "the job with '$attribute' ended $ended"
  said=$(job_attribute emb "$job" job-state-message)
  said=${said//\\\"/\"}  # ipptool shows a quote as \"
  [[ "$said" == *"$message"* ]] || fail "the job with '$attribute' says '$said', not '$message'"
done <<'CASES'
keyword tenji-margin 3|tenji-margin: an integer (got the keyword "3")
integer tenji-pen 2|tenji-pen: a keyword (got the integer "2")
rangeOfInteger page-ranges 40000-40001|(got "40000-40001")
CASES
[ -s emb.prn ] && fail "a refused job embossed $(stat -c %s emb.prn) bytes"
finish
