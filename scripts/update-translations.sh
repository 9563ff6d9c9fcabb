#!/usr/bin/env bash
# Brings every translations/*.ts up to date with the texts in the source
# (Debian's qt6-l10n-tools: lupdate), then writes the pseudo-language anew
# from the English texts.  Run it after changing a text and commit the result.
set -euo pipefail

cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
# The languages are the .ts files there are (translations/CMakeLists.txt
# names them for the build); the pseudo-language is written below.
files=()
for ts in translations/vantorel_*.ts; do
    [ "$ts" = translations/vantorel_pseudo.ts ] || files+=("$ts")
done
# main.cpp and the layers: every text the user reads or hears.
"$lupdate" -silent -no-obsolete -locations none platform controls wizard window msgbox main.cpp -ts "${files[@]}"
/usr/bin/python3 tools/pseudotranslate.py translations/vantorel_de.ts translations/vantorel_pseudo.ts
