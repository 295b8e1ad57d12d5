# A settings file that names a file device, the margin and the pen, with one bad value.
cp "$(dirname "$0")/../../../samples/HARU.BSE" .
mkdir -p ../config/tenjiplot
cat >../config/tenjiplot/tenjiplot.conf <<'CONF'
# the embosser of room 2
device = OUT.PLT
margin = 12
pen = large
CONF
