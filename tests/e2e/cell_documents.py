#!/usr/bin/env python3
"""Documents of cells for the end-to-end tests, written here from the formats' own rules, apart
from the program's readers and writers: the pages of a BRF document, and the same cells as a
BASE, BRF, Unicode braille or PEF document.

    cell_documents.py FORMAT [cut|split] < in.brf > out
"""
import sys

TABLE = " A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)="


def brf_pages(data):
    """Pages of lines of cells: lower case as upper, CR LF, LF or CR, form feeds."""
    data = data.split(b"\x1a")[0]
    text = data.replace(b"\r\n", b"\n").replace(b"\r", b"\n")
    pages = text.split(b"\f")
    if len(pages) > 1 and pages[-1].strip(b"\n") == b"":
        pages.pop()
    result = []
    for page in pages:
        lines = page.split(b"\n")
        if lines and lines[-1] == b"":
            lines.pop()
        cells = []
        for line in lines:
            row = []
            for byte in line:
                if 0x60 <= byte <= 0x7E:
                    byte -= 0x20
                row.append(TABLE.index(chr(byte)))
            cells.append(row)
        result.append(cells)
    return result


def fit(pages, how):
    fitted = []
    for lines in pages:
        lines = [line[:32] for line in lines]
        if how == "cut":
            lines = lines[:22]
        else:
            while len(lines) > 22 and not any(lines[-1]):
                lines.pop()
        fitted.append(lines)
    return fitted


def base(pages):
    out = bytearray(b" " * 508 + b"3222\r\n")
    for lines in pages:
        for line in lines:
            out += "".join(TABLE[c] for c in line).encode() + b"\r\n"
        if not lines:
            out += b"\r\n"
        if not lines or len(lines) % 22 != 0:
            out += b"\x1a"
    return bytes(out)


def brf(pages):
    return b"".join(b"".join("".join(TABLE[c] for c in line).lower().encode() + b"\n"
                             for line in lines) + b"\f" for lines in pages)


def unicode(pages):
    return "\f".join("".join("".join(" " if c == 0 else chr(0x2800 + c) for c in line) + "\n"
                             for line in lines) for lines in pages).encode()


def pef(pages, duplex="false"):
    rows = lambda lines: "".join("<row>%s</row>" % "".join(chr(0x2800 + c) for c in line)
                                 for line in lines)
    body = "".join("<page>%s</page>" % rows(lines) for lines in pages)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<pef version="2008-1" xmlns="http://www.daisy.org/ns/2008/pef"><head>'
            '<meta xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:format>application/x-pef+xml'
            '</dc:format><dc:identifier>test</dc:identifier></meta></head><body>'
            '<volume cols="40" rows="25" rowgap="0" duplex="%s"><section>%s</section></volume>'
            '</body></pef>\n' % (duplex, body)).encode()


if __name__ == "__main__":
    pages = brf_pages(sys.stdin.buffer.read())
    if len(sys.argv) > 2:
        pages = fit(pages, sys.argv[2])
    write = {"base": base, "brf": brf, "unicode": unicode, "pef": pef,
             "duplex-pef": lambda p: pef(p, "true")}[sys.argv[1]]
    sys.stdout.buffer.write(write(pages))
