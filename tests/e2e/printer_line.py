# The embosser's side of a serial line, a pseudo-terminal: reads what the printer sends into a
# file. printer_line.py SLAVE-FILE RECEIVED CONTROL-DIR STALL-AFTER
# Writes the line's path to SLAVE-FILE. Once STALL-AFTER bytes (0: never) have come it stops
# reading, as an embosser that takes nothing more, and says so by CONTROL-DIR/stalled; it reads
# again when CONTROL-DIR/go appears. It ends when CONTROL-DIR/stop appears, or after a minute.
import os, pty, select, sys, time

slave_file, received, control, stall_after = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
master, slave = pty.openpty()
with open(slave_file + ".tmp", "w") as f:
    f.write(os.ttyname(slave))
os.rename(slave_file + ".tmp", slave_file)
deadline = time.monotonic() + 60
total = 0
stalled = False
with open(received, "wb") as out:
    while not os.path.exists(os.path.join(control, "stop")) and time.monotonic() < deadline:
        if stalled and os.path.exists(os.path.join(control, "go")):
            stalled = False
            stall_after = 0
        if stalled:
            time.sleep(0.05)
            continue
        ready, _, _ = select.select([master], [], [], 0.05)
        if not ready:
            continue
        try:
            data = os.read(master, 512)
        except OSError:
            data = b""
        out.write(data)
        out.flush()
        total += len(data)
        if stall_after and total >= stall_after:
            stalled = True
            open(os.path.join(control, "stalled"), "w").close()
os.close(slave)
