#!/usr/bin/env python3
"""Runs one screen case of tests/screens (see README.md there) on the real terminal.

The program runs in a tmux pane of the case's size on a private tmux server; the steps of the
case send keys and wait for screen text, and every `screen NAME` step compares the whole pane,
text and colours, with NAME.screen in the case folder. A difference is printed as a diff of the
two files; with TENJI_UPDATE_SCREENS=1 the expected files are written instead.

Usage: run_case.py CASE_FOLDER   (TENJI_BIN names the folder of the built programs)
"""

import array
import difflib
import fcntl
import os
import re
import shlex
import shutil
import subprocess
import struct
import sys
import tempfile
import termios
import time
import unicodedata

POLL_SECONDS = 0.05
DEFAULT_WAIT_SECONDS = 20

TMUX_CONF = """set -g status off
set -g remain-on-exit on
set -g default-terminal tmux-256color
set -g history-limit 0
"""


class CaseFailed(Exception):
    pass


WORK_PARENT = "/tmp"
WORK_PREFIX = "tenji-screen-"
STABLE_WORK = WORK_PREFIX + "XXXXXXXX"


class Pane:
    def __init__(self, work, work_name):
        self.work_name = work_name
        self.socket = "tenji-screens-%d-%d" % (os.getpid(), int(time.time() * 1000) % 100000)
        self.conf = os.path.join(work, "tmux.conf")
        with open(self.conf, "w") as conf:
            conf.write(TMUX_CONF)

    def tmux(self, *arguments, check=True):
        result = subprocess.run(["tmux", "-L", self.socket, "-f", self.conf, *arguments],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if check and result.returncode != 0:
            raise CaseFailed("tmux %s: %s" % (" ".join(arguments),
                                              result.stderr.decode(errors="replace").strip()))
        return result.stdout

    def start(self, width, height, command):
        self.tmux("new-session", "-d", "-x", str(width), "-y", str(height), "--", "sh", "-c",
                  command)

    def value(self, name):
        return self.tmux("display-message", "-p", name).decode().strip()

    # The random part of the working folder's name is shown as X's, of the same width, so
    # that a screen with a full file name is the same on every run.
    def text(self):
        return self.stable(self.tmux("capture-pane", "-p").decode(errors="replace"))

    def escaped(self):
        return self.stable(self.tmux("capture-pane", "-p", "-e").decode(errors="replace"))

    def stable(self, shown):
        shown = shown.replace(self.work_name, STABLE_WORK)
        # A path shown by its end ("…cwd/A.BSE") may begin inside the random part.
        random = self.work_name[len(WORK_PREFIX):]
        shown = shown.replace(random, "X" * len(random))
        for cut in range(1, len(random)):
            shown = re.sub("(…\\s?)" + re.escape(random[cut:]) + "(?=/cwd)",
                           lambda m: m.group(1) + "X" * (len(random) - cut), shown)
        return shown

    # The program's side of the pane's terminal, as the kernel sees it: what tmux has told the
    # program (its size) and what the program has not read yet.
    def terminal(self, request, answer):
        try:
            descriptor = os.open(self.value("#{pane_tty}"), os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
        except OSError:
            return None  # the program has ended and its terminal is gone
        try:
            fcntl.ioctl(descriptor, request, answer)
            return answer
        except OSError:
            return None
        finally:
            os.close(descriptor)

    def terminal_size(self):
        answer = self.terminal(termios.TIOCGWINSZ, bytearray(8))
        if answer is None:
            return None
        rows, columns, _, _ = struct.unpack("HHHH", answer)
        return columns, rows

    def unread_bytes(self):
        # A round trip to the server first: the keys of an earlier send-keys are then written to
        # the terminal.
        self.value("#{pane_id}")
        answer = self.terminal(termios.FIONREAD, array.array("i", [0]))
        return 0 if answer is None else answer[0]

    def stop(self):
        self.tmux("kill-server", check=False)


# --- the screen as text rows and colour rows -------------------------------------------------

def cell_width(character):
    if unicodedata.combining(character):
        return 0
    return 2 if unicodedata.east_asian_width(character) in ("W", "F") else 1


class Attributes:
    def __init__(self):
        self.reset()

    def reset(self):
        self.foreground = "default"
        self.background = "default"
        self.flags = []

    def apply(self, parameters):
        numbers = [int(p) if p else 0 for p in parameters.split(";")] if parameters else [0]
        i = 0
        while i < len(numbers):
            n = numbers[i]
            if n == 0:
                self.reset()
            elif n in (1, 2, 3, 4, 5, 7, 8, 9):
                name = {1: "bold", 2: "dim", 3: "italic", 4: "underline", 5: "blink",
                        7: "reverse", 8: "hidden", 9: "struck"}[n]
                if name not in self.flags:
                    self.flags.append(name)
            elif n in (22, 23, 24, 25, 27, 28, 29):
                off = {22: ("bold", "dim"), 23: ("italic",), 24: ("underline",),
                       25: ("blink",), 27: ("reverse",), 28: ("hidden",), 29: ("struck",)}[n]
                self.flags = [f for f in self.flags if f not in off]
            elif 30 <= n <= 37 or 90 <= n <= 97:
                self.foreground = str(n)
            elif n == 39:
                self.foreground = "default"
            elif 40 <= n <= 47 or 100 <= n <= 107:
                self.background = str(n)
            elif n == 49:
                self.background = "default"
            elif n in (38, 48) and i + 1 < len(numbers):
                if numbers[i + 1] == 5 and i + 2 < len(numbers):
                    colour = "256:%d" % numbers[i + 2]
                    i += 2
                elif numbers[i + 1] == 2 and i + 4 < len(numbers):
                    colour = "rgb:%d,%d,%d" % tuple(numbers[i + 2:i + 5])
                    i += 4
                else:
                    colour = "?"
                if n == 38:
                    self.foreground = colour
                else:
                    self.background = colour
            i += 1

    def key(self):
        text = "fg:%s,bg:%s" % (self.foreground, self.background)
        if self.flags:
            text += "," + "+".join(sorted(self.flags))
        return text


DEFAULT_KEY = "fg:default,bg:default"
SGR = re.compile(r"\x1b\[([0-9;]*)m")
OTHER_ESCAPE = re.compile(r"\x1b(\[[0-9;?]*[A-Za-z]|\][^\x07]*\x07|[()][A-Za-z0-9])")


def parse_cells(escaped, width, height):
    """The pane as rows of (character, attribute key) cells, wide characters in their first
    column and None in their second."""
    rows = []
    attributes = Attributes()
    for line in escaped.split("\n")[:height]:
        row = []
        i = 0
        while i < len(line):
            if line[i] == "\x1b":
                match = SGR.match(line, i)
                if match:
                    attributes.apply(match.group(1))
                    i = match.end()
                    continue
                match = OTHER_ESCAPE.match(line, i)
                if match:
                    i = match.end()
                    continue
            character = line[i]
            i += 1
            w = cell_width(character)
            if w == 0:
                continue
            row.append((character, attributes.key()))
            if w == 2:
                row.append((None, attributes.key()))
        row = row[:width]
        while len(row) < width:
            row.append((" ", DEFAULT_KEY))
        # tmux carries the colours over from one captured line to the next.
        rows.append(row)
    while len(rows) < height:
        rows.append([(" ", DEFAULT_KEY)] * width)
    return rows


DIGITS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"


def render(rows):
    """The text of a .screen file: a legend line, then for every screen row its text (trailing
    blanks cut) and a row of one colour digit per column."""
    legend = [DEFAULT_KEY]
    lines = []
    for row in rows:
        text = "".join(c for c, _ in row if c is not None).rstrip(" ")
        digits = ""
        for _, key in row:
            if key not in legend:
                legend.append(key)
            digits += DIGITS[legend.index(key)]
        lines.append(text)
        lines.append(digits)
    head = "colours " + " ".join("%s=%s" % (DIGITS[i], key) for i, key in enumerate(legend))
    return head + "\n" + "\n".join(lines) + "\n"


# --- the case -------------------------------------------------------------------------------

def read_case(folder):
    settings = {"args": "", "size": "80 30", "env": [], "locale": []}
    steps = []
    with open(os.path.join(folder, "case"), encoding="utf-8") as case:
        for number, raw in enumerate(case, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            word, _, rest = line.partition(" ")
            if word.endswith(":"):
                name = word[:-1]
                if name in ("env", "locale"):
                    settings[name].append(rest.strip())
                elif name in ("args", "size", "program"):
                    settings[name] = rest.strip()
                else:
                    raise CaseFailed("case line %d: unknown setting %s" % (number, name))
            else:
                steps.append((number, word, rest))
    return settings, steps


# The terminal scripts of tests/e2e build their locales with the same script.
BUILD_LOCALE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                            "build_locale.sh")


def build_locale(work, spec):
    source, charmap, name = spec.split()
    target = os.path.join(work, "locales")
    built = subprocess.run(["bash", BUILD_LOCALE, source, charmap, name, target],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if built.returncode != 0:
        raise CaseFailed(built.stderr.strip() or "no locale %s" % name)
    return target


def wait_until(pane, condition, what, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(POLL_SECONDS)
    raise CaseFailed("%s\n----- screen -----\n%s------------------" % (what, pane.text()))


def split_seconds(rest):
    """A wait step may end in `within N` seconds."""
    match = re.match(r"^(.*?)\s+within\s+(\d+)$", rest)
    if match:
        return match.group(1), int(match.group(2))
    return rest, DEFAULT_WAIT_SECONDS


def compare_screen(pane, folder, name, update):
    width, height = int(pane.value("#{pane_width}")), int(pane.value("#{pane_height}"))
    shown = render(parse_cells(pane.escaped(), width, height))
    path = os.path.join(folder, name + ".screen")
    if update:
        with open(path, "w", encoding="utf-8") as out:
            out.write(shown)
        print("wrote %s" % path)
        return
    try:
        with open(path, encoding="utf-8") as expected_file:
            expected = expected_file.read()
    except FileNotFoundError:
        raise CaseFailed("%s is missing (TENJI_UPDATE_SCREENS=1 writes it); the screen:\n%s"
                         % (path, shown))
    if shown != expected:
        diff = difflib.unified_diff(expected.splitlines(True), shown.splitlines(True),
                                    "expected " + name + ".screen", "shown")
        raise CaseFailed("screen %s differs:\n%s" % (name, "".join(diff)))


def run(folder):
    folder = os.path.abspath(folder)
    binaries = os.environ.get("TENJI_BIN")
    if not binaries:
        raise CaseFailed("TENJI_BIN must name the folder of the built programs")
    binaries = os.path.abspath(binaries)
    update = os.environ.get("TENJI_UPDATE_SCREENS") == "1"
    settings, steps = read_case(folder)
    # The working folder is /tmp/tenji-screen-XXXXXXXX/cwd on every screen (see STABLE_WORK):
    # the program shows the full names of documents given on its command line.
    work = tempfile.mkdtemp(prefix=WORK_PREFIX, dir=WORK_PARENT)
    if len(os.path.basename(work)) != len(STABLE_WORK):
        raise CaseFailed("unexpected temporary folder name %s" % work)
    pane = Pane(work, os.path.basename(work))
    try:
        directory = os.path.join(work, "cwd")
        files = os.path.join(folder, "files")
        if os.path.isdir(files):
            shutil.copytree(files, directory)
        else:
            os.makedirs(directory)
        setup = os.path.join(folder, "setup.sh")
        if os.path.exists(setup):
            subprocess.run(["bash", setup], cwd=directory, check=True)

        # The settings files of whoever runs the tests stay out of them; a case's setup.sh may
        # write ../config/tenjiplot/tenjiplot.conf.
        environment = ["LC_ALL=C.UTF-8", "XDG_CONFIG_HOME=" + os.path.join(work, "config")]
        for spec in settings["locale"]:
            environment.append("LOCPATH=" + build_locale(work, spec))
        environment += settings["env"]
        program = os.path.join(binaries, settings.get("program", "tenjiplot"))
        # The shell waits for the program and keeps its exit status in a file: tmux itself is
        # slow to learn the status of a pane's process when the machine is busy.
        status_file = os.path.join(work, "status")
        command = "cd %s && env %s %s %s; echo $? >%s" % (
            shlex.quote(directory), " ".join(shlex.quote(e) for e in environment),
            shlex.quote(program), settings["args"], shlex.quote(status_file))
        width, height = settings["size"].split()
        pane.start(int(width), int(height), "exec bash -c " + shlex.quote(command))

        for number, word, rest in steps:
            where = "case line %d (%s %s)" % (number, word, rest)
            if word == "wait":
                pattern, seconds = split_seconds(rest)
                regex = re.compile(pattern, re.M)
                wait_until(pane, lambda: regex.search(pane.text()),
                           "%s: the screen never showed /%s/" % (where, pattern), seconds)
            elif word == "gone":
                pattern, seconds = split_seconds(rest)
                regex = re.compile(pattern, re.M)
                wait_until(pane, lambda: not regex.search(pane.text()),
                           "%s: the screen still shows /%s/" % (where, pattern), seconds)
            elif word == "keys":
                pane.tmux("send-keys", *shlex.split(rest))
            elif word == "type":
                pane.tmux("send-keys", "-l", rest)
            elif word == "resize":
                w, h = rest.split()
                pane.tmux("resize-window", "-x", w, "-y", h)
                # tmux may give the pane its new size a little later: keys sent after this step
                # reach the program after the size (and its SIGWINCH), as they would on a
                # terminal resized by hand.
                wait_until(pane, lambda: pane.terminal_size() in (None, (int(w), int(h))),
                           "%s: the program's terminal never got the size" % where,
                           DEFAULT_WAIT_SECONDS)
            elif word == "read":
                wait_until(pane, lambda: pane.unread_bytes() == 0,
                           "%s: the program did not read the keys sent" % where,
                           DEFAULT_WAIT_SECONDS)
            elif word == "screen":
                compare_screen(pane, folder, rest.strip(), update)
            elif word == "ends":
                wait_until(pane, lambda: os.path.exists(status_file) and
                           open(status_file).read().endswith("\n"),
                           "%s: the program did not end" % where, DEFAULT_WAIT_SECONDS)
                status = open(status_file).read().strip()
                if rest.strip() and status != rest.strip():
                    raise CaseFailed("%s: exit status %s" % (where, status))
            else:
                raise CaseFailed("%s: unknown step" % where)
    finally:
        pane.stop()
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        run(sys.argv[1])
    except CaseFailed as failure:
        print("FAIL %s: %s" % (os.path.basename(os.path.abspath(sys.argv[1])), failure))
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
