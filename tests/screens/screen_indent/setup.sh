# A BES document of one page: a line of cells, then an indent code (line start, 3 columns)
# before a line that goes on with more cells, so that the indent question comes in the middle
# of the plotter text.
python3 - <<'PY'
header = bytearray(1025)
header[0:8] = b"%BET400%"
header[21:26] = b"53322"
codes = bytes([253] + [161, 163, 169, 171] * 6 + [253, 246, 163] + [161, 163] * 8 + [253, 161])
page = bytes([(len(codes) + 2) & 0xFF, (len(codes) + 2) >> 8]) + codes
open("INDENT.BES", "wb").write(bytes(header) + page)
PY
