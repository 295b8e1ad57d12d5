#!/usr/bin/env bash
# Runs the document fuzzer over the seed corpus.
#   run-fuzz.sh FUZZER SEEDS WORK [libFuzzer options...]
# It runs in WORK: new inputs are kept in WORK/corpus, findings (crash-*, timeout-*, slow-unit-*)
# and the logs of -jobs runs land in WORK, so the seeds in the source tree stay as they are.
set -euo pipefail
fuzzer=$(realpath "$1") seeds=$(realpath "$2") work=$3
shift 3
mkdir -p "$work/corpus"
cd "$work"
exec "$fuzzer" -timeout=20 -rss_limit_mb=2048 -max_len=8192 -artifact_prefix=./ "$@" corpus "$seeds"
