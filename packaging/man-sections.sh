#!/bin/sh
# Writes the manual page's own sections for help2man: every subcommand's --help, the files the
# game reads and writes, and where its documentation is installed.
# Usage: man-sections.sh TOYROOM > toyroom.h2m
set -eu
toyroom=$1
# roff: a backslash is written \e, and a line may not begin with a dot or a quote.
verbatim() { sed -e 's/\\/\\e/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"; }
echo "[COMMANDS]"
for command in play check replay monkey; do
  echo ".SS \"toyroom $command\""
  echo ".nf"
  # The usage line names the binary as it was run: here, the build's.
  "$toyroom" "$command" --help | sed "s|$toyroom|toyroom|g" | verbatim
  echo ".fi"
done
cat <<'TEXT'
[FILES]
.TP
.I ~/.cache/toyroom/pictures
pictures rasterised by earlier runs, at most 16 MB; safe to delete
.TP
.I ~/.local/share/toyroom/settings.txt
the parent's choices (music on or off), the only other thing the game keeps
[SEE ALSO]
The game's documentation, installed in
.IR /usr/share/doc/toyroom :
.I replay.md
(the event scripts of
.BR "toyroom replay" ),
.I content-format.md
and
.I content.md
(the content folder and what
.B toyroom check
reports),
.I adding-a-place.md
and
.IR parental-gate.md .
TEXT
