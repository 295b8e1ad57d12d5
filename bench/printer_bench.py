# The printer application against the converter: from a submission to the first byte at the
# device, and a 1000-page job through the server against the converter alone.
# printer_bench.py BIN WORK DOCUMENT SAMPLE
import os, socket, statistics, subprocess, sys, time

bin_dir, work, document, sample = sys.argv[1:5]
printer = os.path.join(bin_dir, "tenjiplot-printer")
convert = os.path.join(bin_dir, "tenjiplot-convert")
state = os.path.join(work, "state")
device = os.path.join(work, "device.prn")

s = socket.socket()
s.bind(("127.0.0.1", 0))
port = s.getsockname()[1]
s.close()

test = os.path.join(work, "print.test")
with open(test, "w") as f:
    f.write("""{
 OPERATION Print-Job
 GROUP operation-attributes-tag
 ATTR charset attributes-charset utf-8
 ATTR naturalLanguage attributes-natural-language en
 ATTR uri printer-uri $uri
 ATTR name requesting-user-name bench
 ATTR mimeMediaType document-format application/octet-stream
 FILE $filename
}
""")

server = subprocess.Popen([printer, "server", "-o", "state-directory=" + state,
                           "-o", "server-port=%d" % port, "-o", "log-level=error"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    for _ in range(100):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            break
        except OSError:
            time.sleep(0.1)
    open(device, "wb").close()
    subprocess.run([printer, "add", "-d", "bench", "-m", "tenjiplot_hpgl", "-v", "file://" + device,
                    "-o", "state-directory=" + state], check=True)
    uri = "ipp://localhost:%d/ipp/print/bench" % port

    def submit_and_wait(path, want_bytes):
        """Seconds to the first byte and to the whole stream at the device."""
        open(device, "wb").close()
        start = time.monotonic()
        subprocess.Popen(["ipptool", "-T", "60", "-f", path, uri, test],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        first = None
        deadline = start + 120
        while time.monotonic() < deadline:
            size = os.stat(device).st_size
            if first is None and size > 0:
                first = time.monotonic() - start
            if size >= want_bytes:
                return first, time.monotonic() - start
            time.sleep(0.001)
        raise SystemExit("the job did not finish")

    sample_bytes = len(subprocess.run([convert, sample], capture_output=True, check=True).stdout)
    firsts = [submit_and_wait(sample, sample_bytes)[0] for _ in range(5)]
    print("submission to the first byte at the device: %.1f ms (median of 5, %s)"
          % (1000 * statistics.median(firsts), os.path.basename(sample)))

    out = os.path.join(work, "converted.prn")
    converts = []
    for _ in range(3):
        start = time.monotonic()
        subprocess.run([convert, "-o", out, document], check=True)
        converts.append(time.monotonic() - start)
    full = os.stat(out).st_size
    jobs = [submit_and_wait(document, full)[1] for _ in range(3)]
    c, j = min(converts), min(jobs)
    print("1000 pages, %d bytes: tenjiplot-convert %.0f ms, through the server %.0f ms "
          "(submission to the last byte), ratio %.2f" % (full, 1000 * c, 1000 * j, j / c))
finally:
    server.terminate()
    try:
        server.wait(timeout=10)
    except subprocess.TimeoutExpired:
        server.kill()
