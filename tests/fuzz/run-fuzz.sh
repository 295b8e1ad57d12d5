#!/usr/bin/env bash
# Runs the document fuzzer over the seed corpus.
#   run-fuzz.sh FUZZER SEEDS WORK [libFuzzer options...]
# New inputs are kept in WORK/corpus and findings in WORK/ (crash-*, timeout-*), so the seeds
# in the source tree stay as they are.
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3
shift 3
mkdir -p "$work/corpus"
exec "$fuzzer" -seed=1 -timeout=20 -rss_limit_mb=2048 -max_len=8192 \
  -artifact_prefix="$work/" "$@" "$work/corpus" "$seeds"
