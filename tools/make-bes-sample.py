#!/usr/bin/env python3
"""Makes samples/FIGURES.BES: two pages of kana braille text around a page of tactile figures
(a circle, a dotted triangle, a parabola and a line with a masked gap).

    python3 tools/make-bes-sample.py [OUTPUT]     (default: samples/FIGURES.BES)

The file is committed; run this again after changing it, and commit both.
"""
import os
import struct
import sys

# Kana as dot numbers. Voiced and semi-voiced kana are their plain kana after a cell of
# dot 5 or dot 6, as braille writes them.
KANA = {
    "あ": "1", "い": "12", "う": "14", "え": "124", "お": "24",
    "か": "16", "き": "126", "く": "146", "け": "1246", "こ": "246",
    "さ": "156", "し": "1256", "す": "1456", "せ": "12456", "そ": "2456",
    "た": "135", "ち": "1235", "つ": "1345", "て": "12345", "と": "2345",
    "な": "13", "に": "123", "ぬ": "134", "ね": "1234", "の": "234",
    "は": "136", "ひ": "1236", "ふ": "1346", "へ": "12346", "ほ": "2346",
    "ま": "1356", "み": "12356", "む": "13456", "め": "123456", "も": "23456",
    "ら": "15", "り": "125", "る": "145", "れ": "1245", "ろ": "245",
    "わ": "3", "ん": "356", "ー": "25", " ": "",
}
VOICED = {"が": "か", "ぎ": "き", "ぐ": "く", "げ": "け", "ご": "こ", "ざ": "さ", "じ": "し",
          "ず": "す", "ぜ": "せ", "ぞ": "そ", "だ": "た", "で": "て", "ど": "と", "ば": "は",
          "び": "ひ", "ぶ": "ふ", "べ": "へ", "ぼ": "ほ"}
SEMI_VOICED = {"ぱ": "は", "ぴ": "ひ", "ぷ": "ふ", "ぺ": "へ", "ぽ": "ほ"}

CELL_BASE = 160
NEW_LINE = 253
INDENTED_LINE = 254
LINE_START_INDENT = 246
FIGURE_BLOCK = 252


def cell(dots):
    bits = 0
    for dot in dots:
        bits |= 1 << (int(dot) - 1)
    return CELL_BASE + bits


def braille(text):
    codes = []
    for kana in text:
        if kana in VOICED:
            codes += [cell("5"), cell(KANA[VOICED[kana]])]
        elif kana in SEMI_VOICED:
            codes += [cell("6"), cell(KANA[SEMI_VOICED[kana]])]
        else:
            codes.append(cell(KANA[kana]))
    return codes


def int16(value):
    # Signed 16-bit, least significant byte first; patterns are given as their bits.
    return struct.pack("<H", value & 0xFFFF)


def record(*fields):
    data = b"".join(int16(field) for field in fields)
    return data + bytes(32 - len(data))


def figure_block(records):
    # The last slot of a block is never read: the count names one slot more.
    slots = records + [record()]
    return bytes([FIGURE_BLOCK]) + int16(len(slots)) + b"".join(slots)


def page(body):
    return int16(len(body) + 2) + body


def text_page(lines):
    body = bytearray([LINE_START_INDENT, CELL_BASE + 2])  # paragraphs start at column 2
    for indented, text in lines:
        body.append(INDENTED_LINE if indented else NEW_LINE)
        body += bytes(braille(text))
    return bytes(body)


PEN_SMALL, PEN_STANDARD, PEN_LARGE = 1, 2, 3
SOLID, DOTTED = 0xFFFF, 0xAAAA


def figures_page():
    body = bytearray([NEW_LINE]) + bytes(braille("ずの れい"))
    body += figure_block([
        # kind 3, ellipse: pen, spacing, pattern, centre x, centre y, semi-axes x and y
        record(3, PEN_LARGE, 6, SOLID, 240, 200, 80, 80),
        # kind 5, triangle: pen, spacing, pattern, centre x, centre y, half width, half height
        record(5, PEN_STANDARD, 6, DOTTED, 120, 450, 80, 70),
        # kind 4, parabola: pen, spacing, pattern, vertex x, y, axis point x, y, half width
        record(4, PEN_STANDARD, 6, SOLID, 360, 380, 360, 520, 70),
        # kind 2, line: pen, spacing, pattern, x1, y1, x2, y2; the mask after it cuts a gap
        record(2, PEN_SMALL, 6, SOLID, 30, 640, 450, 640),
        record(0, 200, 630, 80, 20),
    ])
    return bytes(body)


def document():
    header = bytearray(1025)
    header[0:8] = b"%BET400%"
    header[21:26] = b"53322"
    pages = [
        text_page([(False, "てんじ の ずけい"), (True, "これわ みほん です"),
                   (True, "つぎの ぺーじに ずが あります")]),
        figures_page(),
        text_page([(True, "おわり")]),
    ]
    return bytes(header) + b"".join(page(body) for body in pages)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "samples", "FIGURES.BES")
    data = document()
    with open(output, "wb") as out:
        out.write(data)


if __name__ == "__main__":
    main()
