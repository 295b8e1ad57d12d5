#!/usr/bin/env bash
# build_locale.sh INPUT CHARMAP NAME FOLDER: compiles the locale NAME from the locale source
# INPUT and the character map CHARMAP into FOLDER/NAME, for a program run with LOCPATH=FOLDER
# LC_ALL=NAME (a test machine may have only C and C.UTF-8). Both terminal harnesses, the screen
# cases' and the terminal scripts', build their locales with it.
set -u
[ $# = 4 ] || { echo "usage: build_locale.sh INPUT CHARMAP NAME FOLDER" >&2; exit 2; }
input=$1 charmap=$2 name=$3 folder=$4
mkdir -p "$folder" || exit 1
# localedef ends with status 1 also for mere warnings (characters of the source that the
# character map lacks): what counts is the compiled locale.
localedef -i "$input" -f "$charmap" "$folder/$name" >/dev/null 2>&1
[ -e "$folder/$name/LC_TIME" ] || { echo "localedef could not build $name" >&2; exit 1; }
