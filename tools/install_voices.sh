#!/usr/bin/env bash
# Copies the voice files a build tree holds (BUILD_TREE/Voices, spoken by the build) into
# the program's data folder (DATA_FOLDER/Voices), where the game, started in that folder,
# finds them. Nothing is copied when the data folder already holds the same voices. A
# build tree without voices (espeak-ng was missing) is reported and the data folder is
# left as it is: the game runs without voices.
#   install_voices.sh BUILD_TREE DATA_FOLDER
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_TREE DATA_FOLDER" >&2
  exit 2
fi
src="$1/Voices"
dest="$2/Voices"
if [ ! -f "$src/voices.txt" ]; then
  echo "No voice files in $1 (espeak-ng was missing when it was built): the game runs without voices." >&2
  exit 0
fi
if [ -f "$dest/voices.txt" ] && cmp -s "$src/voices.txt" "$dest/voices.txt"; then
  exit 0
fi
mkdir -p "$2"
# Copied beside the old tree first, so that the data folder never holds half a tree.
tmp="$(mktemp -d "$2/.Voices.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
cp -R "$src/." "$tmp/"
chmod 755 "$tmp"
rm -rf "$dest"
mv "$tmp" "$dest"
