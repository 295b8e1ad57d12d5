#!/usr/bin/env bash
# Printing to tenjiplot-printer from a CUPS client: a private CUPS scheduler with an IPP queue
# whose device is the printer's URI sends the documents as they are (lp -o raw), and the
# printer's file: device receives the converter's stream. Both servers listen on this machine
# only and are stopped on every exit.
set -u
source "$(dirname "$0")/printer_harness.bash"
if [ "$(id -u)" != 0 ]; then
  echo "SKIP: the scheduler must start as root"
  exit 77
fi
for tool in cupsd lpadmin lp lpstat; do
  command -v "$tool" > /dev/null || fail_now "$tool is not installed (make test installs it)"
done

scheduler=
trap '[ -n "$scheduler" ] && kill "$scheduler" 2> /dev/null && wait "$scheduler" 2> /dev/null; stop_server; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
# The scheduler runs its backends as lp.
chmod 755 "$work"
: > emb.prn
start_server
add_printer emb "file://$work/emb.prn"

mkdir -p cups/etc cups/spool/tmp cups/cache cups/state cups/log cups/bin
chmod 1777 cups/spool/tmp
ln -s /usr/lib/cups/daemon cups/bin/daemon
ln -s /usr/lib/cups/backend cups/bin/backend
ln -s /usr/lib/cups/filter cups/bin/filter
cat > cups/etc/cups-files.conf <<CONF
User lp
Group lp
SystemGroup root
ServerRoot $work/cups/etc
ServerBin $work/cups/bin
RequestRoot $work/cups/spool
TempDir $work/cups/spool/tmp
CacheDir $work/cups/cache
StateDir $work/cups/state
AccessLog $work/cups/log/access_log
ErrorLog $work/cups/log/error_log
PageLog $work/cups/log/page_log
CONF
cat > cups/etc/cupsd.conf <<CONF
Listen $work/cups/cups.sock
LogLevel debug
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
export CUPS_SERVER="$work/cups/cups.sock"
HOME="$work" cupsd -f -c "$work/cups/etc/cupsd.conf" -s "$work/cups/etc/cups-files.conf" > cups/log/cupsd.txt 2>&1 &
scheduler=$!
for i in $(seq 100); do lpstat -r 2> /dev/null | grep -q 'is running' && break; sleep 0.1; done
lpstat -r 2> /dev/null | grep -q 'is running' || { cat cups/log/cupsd.txt; fail_now "the scheduler does not start"; }

lpadmin -p tz100 -E -v "ipp://localhost:$port/ipp/print/emb" > lpadmin.txt 2>&1 ||
  { cat lpadmin.txt; fail_now "lpadmin failed"; }
for document in "$SAMPLES/FIGURES.BES" "$SAMPLES/HARU.BSE"; do
  : > emb.prn
  "$CONVERT" "$document" > want.prn
  lp -d tz100 -o raw "$document" > lp.txt 2>&1 || { fail "lp: $(cat lp.txt)"; continue; }
  for i in $(seq 300); do cmp -s want.prn emb.prn && break; sleep 0.1; done
  cmp -s want.prn emb.prn ||
    { fail "$(basename "$document") through CUPS: the device holds $(wc -c < emb.prn) bytes, the converter made $(wc -c < want.prn)";
      grep -i "error\|ipp" cups/log/error_log | tail -5; }
done
finish
