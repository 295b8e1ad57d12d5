#!/usr/bin/env python3
"""Where a rendered Japanese manual page breaks its lines: japanese_line_breaks.py RENDERED NAME WIDTH

RENDERED is a page as man shows it, after col -bx. A line that goes on in the next line and
ends on a Japanese character, while the next begins with one, must break between two phrases as
MeCab tells the words: at a boundary of its morphemes, not before a particle, an auxiliary, a
suffix or closing punctuation, and not after a prefix. No line of Japanese text is wider than
WIDTH columns, but for the name line and a word that holds a path, a URI or an option's syntax. Each fault is printed as a FAIL line naming the page; the exit status is 1 when
there is one.
"""
import os
import sys
import unicodedata

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from mecab_morphemes import Mecab, is_japanese  # noqa: E402

SYNTAX = set(":/=?&,[]~‘“")
CLOSING = set("、。，．・：；？！）〕］｝」』】ー")


def columns(text):
    """The characters of TEXT by the terminal column each starts at."""
    placed, column = {}, 0
    for character in text:
        placed[column] = character
        column += 2 if unicodedata.east_asian_width(character) in "WF" else 1
    return placed, column


def continues(line, following):
    """Whether FOLLOWING carries on the paragraph of LINE: as indented as LINE, or as indented as
    the text that LINE has beside a list's tag."""
    indent = len(line) - len(line.lstrip())
    next_indent = len(following) - len(following.lstrip())
    if next_indent == indent:
        return True
    if next_indent < indent:
        return False
    placed, _ = columns(line)
    return placed.get(next_indent - 1) == " " and placed.get(next_indent, " ") != " "


def split_fault(mecab, before, after):
    """Why breaking between BEFORE and AFTER splits a word, or None."""
    if after[0] in CLOSING:
        return "a line begins with " + after[0]
    offset, previous = 0, None
    for morpheme in mecab.morphemes(before + after):
        if offset == len(before):
            if morpheme.kind in ("助詞", "助動詞") or morpheme.detail == "接尾":
                return "%s (%s,%s) cannot begin a line" % morpheme
            if previous.kind == "接頭詞":
                return "the prefix %s is cut from its word" % previous.surface
            return None
        if offset > len(before):
            break
        offset += len(morpheme.surface)
        previous = morpheme
    return "inside a word"


def main():
    rendered, name, limit = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with open(rendered, encoding="utf-8") as page:
        lines = page.read().split("\n")
    mecab = Mecab()
    faults, section = [], ""
    for number, line in enumerate(lines):
        if line and not line[0].isspace():
            section = line.strip()
        wide = columns(line)[1]
        # The name line is left to groff as it is (apropos reads it whole), and so is a word
        # that holds a path, a URI or an option's syntax.
        if wide > limit and section != "名前" and any(is_japanese(c) for c in line) and \
                not (len(line.split()) == 1 and any(c in SYNTAX for c in line)):
            faults.append("line %d is %d columns wide: %s" % (number + 1, wide, line.strip()))
        following = lines[number + 1] if number + 1 < len(lines) else ""
        end, start = line.rstrip(), following.lstrip()
        if not end or not start or not is_japanese(end[-1]) or not is_japanese(start[0]):
            continue
        if not continues(line, following):
            continue
        before, after = end.split()[-1], start.split()[0]
        fault = split_fault(mecab, before, after)
        if fault:
            faults.append("%s | %s: %s" % (before, after, fault))
    for fault in faults:
        print("FAIL: %s (width %d): %s" % (name, limit, fault))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
