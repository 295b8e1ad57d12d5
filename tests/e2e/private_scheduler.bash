# A private CUPS scheduler for the scripts that print through one: its configuration, spool,
# logs and socket all lie below one folder of the test, and CUPS_SERVER names its socket, so the
# system's scheduler is never asked anything. The script stops it ($scheduler) on exit.

# private_scheduler_config DIR [LINE...]: the scheduler's folders and configuration below DIR,
# with each LINE added to cups-files.conf.
private_scheduler_config() {
  local dir=$1
  shift
  mkdir -p "$dir/etc" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/serverbin"
  # The scheduler runs filters and backends as lp: they write their temporary files here.
  chmod 1777 "$dir/spool/tmp"
  {
    cat <<CONF
User lp
Group lp
SystemGroup root
ServerRoot $dir/etc
ServerBin $dir/serverbin
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
CONF
    printf '%s\n' "$@"
  } > "$dir/etc/cups-files.conf"
  cat > "$dir/etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel debug
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
}

# start_private_scheduler DIR: starts the scheduler configured below DIR and waits, 30 s at the
# most, until it answers; a scheduler that does not start ends the script with its logs.
start_private_scheduler() {
  local dir=$1 tenths=150
  export CUPS_SERVER="$dir/cups.sock"
  cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" > "$dir/log/cupsd.txt" 2>&1 &
  scheduler=$!
  until lpstat -r 2> /dev/null | grep -q 'is running'; do
    tenths=$((tenths - 1))
    if [ "$tenths" -le 0 ]; then
      cat "$dir/log/cupsd.txt" "$dir/log/error_log" 2> /dev/null
      fail_now "the scheduler does not start"
    fi
    sleep 0.2
  done
}
