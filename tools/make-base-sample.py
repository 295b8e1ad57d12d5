#!/usr/bin/env python3
"""Writes samples/HARU.BSE: a short Japanese text in kana braille as a BASE document.

The text is written in kana as it is read aloud (the particles wa and e as わ and え, as braille
writes them), with a blank between words. Each kana becomes its six-dot cell by the rules of
Japanese braille: the vowel dots, plus the consonant dots of its row; voiced kana are the plain
kana after the voiced-sound mark (dot 5), p-sounds after the semi-voiced mark (dot 6). Cells
become Braille ASCII by their dot pattern, lines are wrapped at word boundaries to 32 cells, and
every line ends with CR LF; a page is 22 lines.

Usage: tools/make-base-sample.py [OUTPUT]   (default: samples/HARU.BSE next to this script)
"""
import os
import sys

# The Braille ASCII character of each dot pattern (bit 0 = dot 1 ... bit 5 = dot 6).
BRAILLE_ASCII = (" A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)=")
assert len(BRAILLE_ASCII) == 64


def dots(*numbers):
    cell = 0
    for number in numbers:
        cell |= 1 << (number - 1)
    return cell


VOWELS = {"a": dots(1), "i": dots(1, 2), "u": dots(1, 4), "e": dots(1, 2, 4), "o": dots(2, 4)}
ROWS = {"": (), "k": (6,), "s": (5, 6), "t": (3, 5), "n": (3,), "h": (3, 6), "m": (3, 5, 6),
        "r": (5,)}
KANA_ROWS = {
    "": "あいうえお", "k": "かきくけこ", "s": "さしすせそ", "t": "たちつてと", "n": "なにぬねの",
    "h": "はひふへほ", "m": "まみむめも", "r": "らりるれろ",
}
CELLS = {}
for row, kana in KANA_ROWS.items():
    for vowel, letter in zip("aiueo", kana):
        CELLS[letter] = VOWELS[vowel] | dots(*ROWS[row])
CELLS.update({
    "や": dots(3, 4), "ゆ": dots(3, 4, 6), "よ": dots(3, 4, 5),
    "わ": dots(3), "を": dots(3, 5), "ん": dots(3, 5, 6),
    "っ": dots(2), "ー": dots(2, 5),
    "、": dots(5, 6), "。": dots(2, 5, 6),
})
VOICED_MARK = dots(5)
SEMI_VOICED_MARK = dots(6)
VOICED = dict(zip("がぎぐげござじずぜぞだぢづでどばびぶべぼ",
                  "かきくけこさしすせそたちつてとはひふへほ"))
SEMI_VOICED = dict(zip("ぱぴぷぺぽ", "はひふへほ"))

TEXT = [
    "てんじの ほん",
    "",
    "はるの あさ、 にわに でると、 さくらの はなが さいて いました。",
    "ちいさな とりが えだに とまって、 うたを うたって いました。",
    "かぜが ふくと、 はなびらが ひらひらと まいおちて きました。",
    "わたしわ その はなびらを ひとつ ひろって、 てに のせました。",
    "はなびらわ うすい ももいろで、 とても やわらかでした。",
    "ゆびで そっと なでると、 ひかりの においが しました。",
    "ひるに なると、 いもうとが ほんを もって きました。",
    "ゆびで よむ ほんです。 かみに ちいさな てんが ならんで います。",
    "むっつの てんの くみあわせで、 ひとつの もじに なります。",
    "いもうとわ ゆびで てんを なぞりながら、 ゆっくり よみました。",
    "「さくら」の ところで、 いもうとわ にっこり わらいました。",
    "にわの さくらと おなじ なまえです。",
    "ゆうがたに なると、 かぜが つめたく なりました。",
    "わたしたちわ ほんを とじて、 いえに はいりました。",
    "よるに なって、 まどの そとを みると、 つきが でて いました。",
    "つきの ひかりの なかで、 さくらの はなが しろく ひかって いました。",
    "あしたも はれると いいなと おもいながら、 わたしわ ねむりました。",
]
# Brackets become the opening and closing marks of Japanese braille (dots 36, 36).
CELLS["「"] = dots(3, 6)
CELLS["」"] = dots(3, 6)

LINE_CELLS = 32


def word_cells(word):
    cells = []
    for letter in word:
        if letter in VOICED:
            cells += [VOICED_MARK, CELLS[VOICED[letter]]]
        elif letter in SEMI_VOICED:
            cells += [SEMI_VOICED_MARK, CELLS[SEMI_VOICED[letter]]]
        else:
            cells.append(CELLS[letter])
    return cells


def braille_lines(paragraph):
    if not paragraph:
        return [""]
    lines, line = [], []
    for word in paragraph.split(" "):
        cells = word_cells(word)
        if line and len(line) + 1 + len(cells) > LINE_CELLS:
            lines.append(line)
            line = []
        if line:
            line.append(0)
        line += cells
    lines.append(line)
    return ["".join(BRAILLE_ASCII[c] for c in cells) for cells in lines]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "samples", "HARU.BSE")
    lines = []
    for paragraph in TEXT:
        lines += braille_lines(paragraph)
    if len(lines) <= 22 or len(lines) > 44:
        raise SystemExit(f"the text makes {len(lines)} lines, not two pages")
    header = b" " * 508 + b"3222" + b"\r\n"
    text = "".join(line + "\r\n" for line in lines).encode("ascii")
    with open(output, "wb") as out:
        out.write(header + text)
    print(f"{output}: {len(lines)} lines, 2 pages")


if __name__ == "__main__":
    main()
