# printer_line.py PATH-FILE RECEIVED FOLDER: the printer's side of a serial line for the
# terminal scripts. Opens a pseudo-terminal, writes the path of its line (the slave) to
# PATH-FILE, keeps the line open and writes everything it reads to RECEIVED, until the file
# FOLDER/stop exists. While FOLDER/paused exists it reads nothing, as a printer that stops
# taking.
import os, pty, select, sys, time

path_file, received, folder = sys.argv[1:4]
master, slave = pty.openpty()
with open(path_file + ".tmp", "w") as f:
    f.write(os.ttyname(slave))
os.rename(path_file + ".tmp", path_file)
with open(received, "wb") as out:
    while not os.path.exists(os.path.join(folder, "stop")):
        if os.path.exists(os.path.join(folder, "paused")):
            time.sleep(0.05)
            continue
        ready, _, _ = select.select([master], [], [], 0.1)
        if ready:
            try:
                data = os.read(master, 65536)
            except OSError:
                data = b""
            out.write(data)
            out.flush()
os.close(slave)
