# The folders keep to their places: the readers in formats/ see only formats/ and the plain
# helpers of platform/base (they meet the job through the sink they declare), only platform/
# includes the headers of the operating system, and only platform/terminal includes curses.
set -u
SOURCE=${TENJI_SOURCE:?TENJI_SOURCE must name the source tree}
cd "$SOURCE/src" || exit 1
status=0

offending=$(grep -HnE '^#include "' formats/* | grep -vE '#include "(formats|platform/base)/')
if [ -n "$offending" ]; then
  echo "FAIL: formats/ includes from above itself:"
  echo "$offending"
  status=1
fi

system_headers='<(unistd|langinfo|fcntl|termios|poll|signal|dirent|curses|ncurses|iconv|errno)\.h>|<sys/'
offending=$(grep -rHnE "^#include $system_headers" --include='*.cc' --include='*.hh' . |
  grep -v '^\./platform/')
if [ -n "$offending" ]; then
  echo "FAIL: operating-system headers outside platform/:"
  echo "$offending"
  status=1
fi

offending=$(grep -rHnE '^#include <n?curses' --include='*.cc' --include='*.hh' . |
  grep -v '^\./platform/terminal/')
if [ -n "$offending" ]; then
  echo "FAIL: curses outside platform/terminal:"
  echo "$offending"
  status=1
fi

[ "$status" = 0 ] && echo "PASS"
exit "$status"
