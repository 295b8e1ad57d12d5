# A .BSE file without the mark of a BASE document, and a .BES file that is no BES document.
head -c 600 /dev/zero | tr '\0' 'x' >PLAIN.BSE
head -c 600 /dev/zero | tr '\0' 'x' >PLAIN.BES
