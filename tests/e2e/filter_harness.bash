# Shared by the tests of tenjiplot-cups beside the converter: the converter's harness, the built
# filter and the samples of the source tree, the work folder as the current one, and none of the
# printer description or device a scheduler of the caller's own may have left in the environment.

source "$(dirname "${BASH_SOURCE[0]}")/convert_harness.bash"
SAMPLES=$(cd "${TENJI_SOURCE:?}" && pwd)/samples
FILTER="$BIN/tenjiplot-cups"
[ -x "$FILTER" ] || fail_now "no $FILTER"
cd "$work" || exit 1
unset PPD DEVICE_URI
