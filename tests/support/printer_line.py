# printer_line.py PATH-FILE RECEIVED FOLDER: the printer's side of a serial line for the
# terminal scripts. Opens a pseudo-terminal, writes the path of its line (the slave) to
# PATH-FILE, keeps the line open and writes everything it reads to RECEIVED, until the file
# FOLDER/stop exists. While FOLDER/paused exists it reads nothing, as a printer that stops
# taking. FOLDER/rate, when it holds a number, is the bytes a second it reads at, as a printer
# on a real line of that speed.
import os, pty, select, sys, time

path_file, received, folder = sys.argv[1:4]
master, slave = pty.openpty()
with open(path_file + ".tmp", "w") as f:
    f.write(os.ttyname(slave))
os.rename(path_file + ".tmp", path_file)


def rate():
    try:
        with open(os.path.join(folder, "rate")) as f:
            return max(1, int(f.read().strip()))
    except (OSError, ValueError):
        return None


budget, last = 0.0, time.monotonic()
with open(received, "wb") as out:
    while not os.path.exists(os.path.join(folder, "stop")):
        if os.path.exists(os.path.join(folder, "paused")):
            time.sleep(0.05)
            last = time.monotonic()
            continue
        limit = 65536
        speed = rate()
        if speed is not None:
            now = time.monotonic()
            # A little credit at most, so a pause of the reader is not made up in one burst.
            budget = min(budget + (now - last) * speed, speed * 0.05)
            last = now
            if budget < 1:
                time.sleep(0.01)
                continue
            limit = int(budget)
        ready, _, _ = select.select([master], [], [], 0.1)
        if ready:
            try:
                data = os.read(master, limit)
            except OSError:
                data = b""
            budget -= len(data)
            out.write(data)
            out.flush()
os.close(slave)
