#!/usr/bin/env python3
"""tenjiplot-printer against the converter, on the loopback only.

Starts a private server on a free port with its own state directory, then measures
  - the time from sending Print-Job to the first byte at the device (a pseudo-terminal in raw
    mode behind a file: device), for a small document;
  - a 1000-page job through the server, from sending Print-Job until the device file holds the
    whole stream, against tenjiplot-convert writing the same stream for the same document and
    settings (margin 2, large pen: job attributes against the converter's options); both streams
    are compared byte for byte.
Every wait is bounded; the server is stopped and its folder removed on every exit.

Usage: printer_bench.py BUILD_DIR [SOURCE_DIR]
"""

import http.client
import os
import pty
import select
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import tty

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from ipp_message import attribute, request  # noqa: E402

RUNS = 5
JOB_SECONDS = 120  # the longest a single measured job may take
# The settings of the 1000-page job, as the converter's options and as the job's attributes.
CONVERT_SETTINGS = ["--margin", "2", "--pen", "large"]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


JOB_SETTINGS = (attribute(0x21, "tenji-margin", struct.pack(">i", 2)) +
                attribute(0x44, "tenji-pen", "large"))


class Server:
    def __init__(self, program, folder):
        self.program = program
        self.state = os.path.join(folder, "state")
        self.port = free_port()
        self.process = subprocess.Popen(
            [program, "server", "-o", "state-directory=" + self.state,
             "-o", "server-port=%d" % self.port, "-o", "log-level=error",
             "-o", "file-device-folder=" + folder],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        self.request_id = 0
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise SystemExit("printer_bench: the server ended at start")
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                return
            except OSError:
                time.sleep(0.05)
        raise SystemExit("printer_bench: the server does not answer")

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def add(self, name, device_uri):
        result = subprocess.run(
            [self.program, "add", "-d", name, "-m", "tenjiplot_hpgl", "-v", device_uri,
             "-o", "state-directory=" + self.state],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=30)
        if result.returncode != 0:
            raise SystemExit("printer_bench: add %s: %s" % (name, result.stdout.decode()))

    def uri(self, name):
        return "ipp://localhost:%d/ipp/print/%s" % (self.port, name)

    def post(self, name, body):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=JOB_SECONDS)
        connection.request("POST", "/ipp/print/" + name, body=body,
                           headers={"Content-Type": "application/ipp"})
        response = connection.getresponse().read()
        connection.close()
        status = struct.unpack(">H", response[2:4])[0]
        if status >= 0x0100:
            raise SystemExit("printer_bench: the server refused the job (status 0x%04x)" % status)
        return response

    def print_job(self, name, document, format_name, job=b""):
        self.request_id += 1
        extra = attribute(0x49, "document-format", format_name)
        with open(document, "rb") as f:
            body = request(0x0002, self.request_id, self.uri(name), "bench", extra, job) + f.read()
        return self.post(name, body)


def raw_terminal():
    """A pseudo-terminal whose slave passes every byte as it is; returns (master, slave path)."""
    master, slave = pty.openpty()
    tty.setraw(slave)
    path = os.ttyname(slave)
    # Kept open, so that the line stays set up between two jobs.
    return master, slave, path


def first_byte_latency(server, document):
    master, slave, path = raw_terminal()
    server.add("latency", "file://" + path)
    times = []
    try:
        for _ in range(RUNS):
            start = time.perf_counter()
            server.print_job("latency", document, "application/vnd.tenjiplot-base")
            ready, _, _ = select.select([master], [], [], JOB_SECONDS)
            if not ready:
                raise SystemExit("printer_bench: no byte reached the device")
            times.append(time.perf_counter() - start)
            # The rest of the job, until the line has been quiet for a while.
            while select.select([master], [], [], 0.5)[0]:
                os.read(master, 65536)
    finally:
        os.close(slave)
        os.close(master)
    return times


def full_pages_document(path, pages):
    page = b"================================\r\n" * 22
    with open(path, "wb") as f:
        f.write(b" " * 508 + b"3222  ")
        for _ in range(pages):
            f.write(page)


def wait_for_size(path, size):
    deadline = time.monotonic() + JOB_SECONDS
    while time.monotonic() < deadline:
        if os.path.getsize(path) >= size:
            return True
        time.sleep(0.002)
    return False


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    source = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else
                             os.path.join(os.path.dirname(__file__), ".."))
    program = os.path.join(build, "bin", "tenjiplot-printer")
    convert = os.path.join(build, "bin", "tenjiplot-convert")
    folder = tempfile.mkdtemp(prefix="printer-bench.")
    server = None
    try:
        server = Server(program, folder)

        latencies = first_byte_latency(server, os.path.join(source, "samples", "HARU.BSE"))
        print("== tenjiplot-printer: Print-Job to the first byte at the device (%d runs)" % RUNS)
        print("best %.1f ms, median %.1f ms" % (min(latencies) * 1000,
                                                sorted(latencies)[len(latencies) // 2] * 1000))

        document = os.path.join(folder, "full.BSE")
        full_pages_document(document, 1000)
        expected = os.path.join(folder, "convert.plt")
        convert_times = []
        for _ in range(RUNS):
            # Both start from an empty output file, so that neither pays for freeing the last one.
            if os.path.exists(expected):
                os.truncate(expected, 0)
            start = time.perf_counter()
            subprocess.run([convert, "-o", expected] + CONVERT_SETTINGS + [document], check=True,
                           timeout=JOB_SECONDS)
            convert_times.append(time.perf_counter() - start)
        size = os.path.getsize(expected)

        device = os.path.join(folder, "device.prn")
        open(device, "wb").close()
        server.add("pages", "file://" + device)
        server_times = []
        for _ in range(RUNS):
            # The file: device appends.
            os.truncate(device, 0)
            start = time.perf_counter()
            server.print_job("pages", document, "application/vnd.tenjiplot-base", JOB_SETTINGS)
            if not wait_for_size(device, size):
                raise SystemExit("printer_bench: the 1000-page job did not end in time")
            server_times.append(time.perf_counter() - start)
            time.sleep(0.2)  # the job's last bookkeeping, outside the measurement
            with open(device, "rb") as got, open(expected, "rb") as want:
                if got.read() != want.read():
                    raise SystemExit("printer_bench: the server's stream differs from the converter's")

        best_server, best_convert = min(server_times), min(convert_times)
        print()
        print("== 1000 full pages, margin 2, large pen, %d bytes of plotter stream, best of %d" %
              (size, RUNS))
        print("tenjiplot-printer (Print-Job to the last byte at the device): %.0f ms" % (best_server * 1000))
        print("tenjiplot-convert (same document and settings):                %.0f ms" % (best_convert * 1000))
        print("ratio: %.2f x the converter (aim: within 1.2 x); the streams are equal" %
              (best_server / best_convert))
    finally:
        if server is not None:
            server.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
