"""MeCab's morphemes of a Japanese text, for the tools that look at the manual pages' words.

MeCab is reached through its C library (libmecab2, which the translator links too) with an empty
resource file and the UTF-8 IPA dictionary named on the command line, so that no mecabrc of the
machine changes the analysis.
"""
import ctypes
import ctypes.util
from typing import NamedTuple

DICTIONARY = "/var/lib/mecab/dic/ipadic-utf8"


class Morpheme(NamedTuple):
    surface: str
    kind: str    # the part of speech: 名詞, 動詞, 助詞, ...
    detail: str  # its first subdivision: 自立, 非自立, 接尾, 括弧開, ...


class Mecab:
    def __init__(self, dictionary=DICTIONARY):
        self.lib = ctypes.CDLL(ctypes.util.find_library("mecab") or "libmecab.so.2")
        self.lib.mecab_new.restype = ctypes.c_void_p
        self.lib.mecab_new.argtypes = [ctypes.c_int, ctypes.POINTER(ctypes.c_char_p)]
        self.lib.mecab_sparse_tostr2.restype = ctypes.c_char_p
        self.lib.mecab_sparse_tostr2.argtypes = [ctypes.c_void_p, ctypes.c_char_p,
                                                 ctypes.c_size_t]
        arguments = [b"mecab", b"-r", b"/dev/null", b"-d", dictionary.encode()]
        self.tagger = self.lib.mecab_new(len(arguments),
                                         (ctypes.c_char_p * len(arguments))(*arguments))
        if not self.tagger:
            raise RuntimeError("MeCab cannot start with the dictionary in " + dictionary)

    def morphemes(self, text):
        data = text.encode("utf-8")
        result = self.lib.mecab_sparse_tostr2(self.tagger, data, len(data))
        found = []
        for line in result.decode("utf-8").split("\n"):
            if "\t" not in line:
                continue
            surface, features = line.split("\t", 1)
            fields = features.split(",") + [""]
            found.append(Morpheme(surface, fields[0], fields[1]))
        return found


def is_japanese(c):
    """Kana, kanji, the iteration marks, Japanese punctuation and full-width forms."""
    return "\u3000" <= c <= "\u30ff" or "\u4e00" <= c <= "\u9fff" or "\uff01" <= c <= "\uff9f"
