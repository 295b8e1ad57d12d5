#!/usr/bin/env python3
"""Marks where groff may break the lines of a Japanese manual page: tools/mark-japanese-breaks.py PAGE...

groff breaks a line only at blanks unless told more; its Japanese rules (ja.tmac) break between
any two kana or kanji, which on a terminal splits a word in two ("行" at the end of one line,
"います" at the start of the next). The pages do without those rules: this puts a break point
(\\:, which prints nothing) where one phrase of running text ends and the next begins, as MeCab
tells the words (before a word that can stand alone, not before a particle, an auxiliary or a
suffix, not after a prefix, and not inside a compound: two nouns, two verbs, a noun and its
する), after Japanese punctuation, and before an opening bracket. The name section is left as it
is, since apropos reads it.

Run it again after editing a page (it needs MeCab and mecab-ipadic-utf8, which `make deps`
installs): it takes away every break point and puts them anew, so a page that is already marked
does not change.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mecab_morphemes import Mecab, is_japanese  # noqa: E402

OPENING = set("（〔［｛「『【〈《")
CLOSING_BRACKETS = set("）〕］｝」』】〉》")
# Punctuation a line may end on whatever follows; after a closing bracket a line may end where
# a new phrase begins (not before the particle of the bracketed words).
ENDING = set("、。，．・：；？！")
# Marks that may not begin a line.
CLOSING = ENDING | CLOSING_BRACKETS | set("ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ")

# A line's pieces: font changes (which do not part two characters), other escapes, and single
# characters.
PIECE = re.compile(r"\\f(?:\[[^\]]*\]|\(..|.)|\\(?:\[[^\]]*\]|\(..|.)|.", re.S)
BREAK = "\\:"


def phrase_starts(previous, morpheme):
    """Whether a new phrase begins with MORPHEME after the morpheme PREVIOUS."""
    if morpheme.surface[0] in OPENING:
        return previous.surface[-1] not in OPENING
    if morpheme.kind in ("助詞", "助動詞", "記号") or morpheme.detail == "接尾":
        return False
    if previous.kind == "記号":
        return previous.surface[-1] in CLOSING_BRACKETS
    if previous.kind == "接頭詞":
        return False
    if previous.kind == morpheme.kind and morpheme.kind == "名詞":
        return False
    # A Sino-Japanese noun and its する make one verb (指定する).
    if previous.detail == "サ変接続" and morpheme.kind == "動詞":
        return False
    if previous.kind == morpheme.kind == "動詞" and morpheme.detail != "非自立":
        return False
    return True


def break_offsets(mecab, run):
    """The offsets into the Japanese text RUN before which a line may break."""
    offsets, offset, previous = [], 0, None
    for morpheme in mecab.morphemes(run):
        if previous is not None and phrase_starts(previous, morpheme):
            offsets.append(offset)
        offset += len(morpheme.surface)
        previous = morpheme
    return offsets


def japanese_runs(text):
    """(start, run) of each stretch of Japanese characters in TEXT."""
    start = None
    for index, character in enumerate(text + " "):
        if is_japanese(character):
            start = index if start is None else start
        elif start is not None:
            yield start, text[start:index]
            start = None


def mark(mecab, line):
    # Break points put earlier are taken away first.
    pieces = [piece for piece in PIECE.findall(line) if piece != BREAK]
    # Where the characters of the line stand among its pieces; an escape counts as a sign.
    characters, places = [], []
    for place, piece in enumerate(pieces):
        if piece.startswith("\\f"):
            continue
        characters.append(piece if len(piece) == 1 else " " if piece in ("\\ ", "\\~") else "x")
        places.append(place)
    text = "".join(characters)
    before = set()
    for start, run in japanese_runs(text):
        before.update(start + k for k in break_offsets(mecab, run))
    for index in range(1, len(text)):
        after, previous = text[index], text[index - 1]
        if after.isspace() or previous.isspace():
            continue
        # After Japanese punctuation, after a closing bracket before a word of Latin letters or
        # a sign, and before an opening bracket that follows one.
        if previous in ENDING and after not in CLOSING or \
                previous in CLOSING_BRACKETS and not is_japanese(after) or \
                after in OPENING and not is_japanese(previous):
            before.add(index)
    out = list(pieces)
    for index in sorted(before, reverse=True):
        place = places[index]
        # The break goes before the font changes that open the next word.
        while place > 0 and pieces[place - 1].startswith("\\f"):
            place -= 1
        out.insert(place, BREAK)
    return "".join(out)


def mark_page(mecab, text):
    lines = text.split("\n")
    in_name = False
    for number, line in enumerate(lines):
        if line.startswith(".SH"):
            in_name = line.split(None, 1)[1:] == ["名前"]
            continue
        if in_name or line.startswith((".\\\"", ".TH", ".if")):
            continue
        lines[number] = mark(mecab, line)
    return "\n".join(lines)


def main():
    mecab = Mecab()
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as page:
            text = page.read()
        marked = mark_page(mecab, text)
        if marked != text:
            with open(path, "w", encoding="utf-8") as page:
                page.write(marked)


if __name__ == "__main__":
    main()
