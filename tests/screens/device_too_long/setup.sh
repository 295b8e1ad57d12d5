# A settings file whose device is written in double quotes, as the dialogue takes it.
cp "$(dirname "$0")/../../../samples/HARU.BSE" .
mkdir -p ../config/tenjiplot
cat >../config/tenjiplot/tenjiplot.conf <<'CONF'
device = "OUT.PLT"
CONF
