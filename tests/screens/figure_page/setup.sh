cp "$(dirname "$0")/../../../samples/FIGURES.BES" .
