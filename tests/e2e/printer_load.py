#!/usr/bin/env python3
"""Many clients at once against one printer of a running tenjiplot-printer.

Each client sends one Print-Job on its own connection, all of them released together, with its
own document and settings (so that streams of two jobs mixed, swapped or repeated show). Then,
once every job has ended, each job must have completed and the device file must hold, job by
job in the order of the job ids (the order of arrival), the converter's stream for that job's
document and settings. Every wait is bounded.

Usage: printer_load.py PORT PRINTER DEVICE_FILE CONVERTER CLIENTS DOCUMENT...
Prints what went wrong and exits 1, or exits 0.
"""

import http.client
import os
import struct
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from ipp_message import attribute, integer_attribute, request  # noqa: E402

WAIT_SECONDS = 240
PENS = ["standard", "large", "small"]


def post(port, printer, body, timeout=60):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout)
    connection.request("POST", "/ipp/print/" + printer, body=body,
                       headers={"Content-Type": "application/ipp"})
    response = connection.getresponse().read()
    connection.close()
    return response


def main():
    port = int(sys.argv[1])
    printer, device, converter = sys.argv[2], sys.argv[3], sys.argv[4]
    clients = int(sys.argv[5])
    documents = sys.argv[6:]
    uri = "ipp://localhost:%d/ipp/print/%s" % (port, printer)

    # Client i: document i mod n, margin i mod 11, pen i mod 3.
    settings = [(documents[i % len(documents)], i % 11, PENS[i % 3]) for i in range(clients)]
    bodies = []
    for i, (document, margin, pen) in enumerate(settings):
        job = (attribute(0x21, "tenji-margin", struct.pack(">i", margin)) +
               attribute(0x44, "tenji-pen", pen))
        with open(document, "rb") as f:
            bodies.append(request(0x0002, i + 1, uri, "load",
                                  attribute(0x49, "document-format", "application/octet-stream"),
                                  job) + f.read())

    job_of_client = [None] * clients
    problems = []
    start = threading.Barrier(clients)

    def send(i):
        try:
            start.wait(timeout=60)
            response = post(port, printer, bodies[i])
            status = struct.unpack(">H", response[2:4])[0]
            if status >= 0x0100:
                problems.append("client %d: refused with status 0x%04x" % (i, status))
                return
            job_of_client[i] = integer_attribute(response, "job-id")
        except Exception as error:  # a refused or broken connection is a finding, not a crash
            problems.append("client %d: %s" % (i, error))

    threads = [threading.Thread(target=send, args=(i,)) for i in range(clients)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join(timeout=WAIT_SECONDS)
    if problems:
        print("\n".join(problems[:10]))
        return 1
    if len(set(job_of_client)) != clients or None in job_of_client:
        print("the job ids are not one for each client: %s" % job_of_client)
        return 1

    # Every job ends; each must have completed.
    deadline = time.monotonic() + WAIT_SECONDS
    states = {}
    for client, job in sorted(enumerate(job_of_client), key=lambda pair: pair[1]):
        while True:
            response = post(port, printer, request(0x0009, 1, uri, "load",
                                                   attribute(0x21, "job-id", struct.pack(">i", job))))
            state = integer_attribute(response, "job-state")
            if state in (7, 8, 9) or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        states[job] = state
    unfinished = {job: state for job, state in states.items() if state != 9}
    if unfinished:
        print("jobs that did not complete (job: state): %s" % unfinished)
        return 1

    expected = b""
    for client, job in sorted(enumerate(job_of_client), key=lambda pair: pair[1]):
        document, margin, pen = settings[client]
        expected += subprocess.run([converter, "--margin", str(margin), "--pen", pen, document],
                                   stdout=subprocess.PIPE, check=True).stdout
    with open(device, "rb") as f:
        received = f.read()
    if received != expected:
        # Where the first difference lies, and whose job it was in.
        at = next((i for i in range(min(len(received), len(expected)))
                   if received[i] != expected[i]), min(len(received), len(expected)))
        print("the device holds %d bytes, the converter made %d for the %d jobs in order; "
              "they differ from byte %d" % (len(received), len(expected), clients, at))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
