# Sourced by the setup.sh of a case: base_document PATH LINE... writes a BASE document (the
# 514-byte header with its "3222" mark) holding the given Braille ASCII lines.
base_document() {
  local path=$1
  shift
  {
    head -c 508 /dev/zero | tr '\0' ' '
    printf '3222  '
    local line
    for line in "$@"; do printf '%s\r\n' "$line"; done
  } >"$path"
}
