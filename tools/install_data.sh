#!/usr/bin/env bash
# Fills the folder the game runs in with the files it opens by relative paths (the help
# documents; the voices once they exist). The player's own files there (settings.dat)
# are left alone. Usage: install_data.sh FOLDER
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dest="${1:?usage: install_data.sh FOLDER}"
mkdir -p "$dest"
if [ -d "$root/resources/help" ]; then
  cp -f "$root/resources/help/"* "$dest/"
fi
