# The settings file names a file; the command line's --device wins over it.
cp "$(dirname "$0")/../../../samples/HARU.BSE" .
mkdir -p ../config/tenjiplot
printf 'device = OUT.PLT\n' >../config/tenjiplot/tenjiplot.conf
