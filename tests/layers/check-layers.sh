#!/usr/bin/env bash
# Fails when a source file includes one of the program's own headers from a
# layer above its own, or when the two windows include each other.  Layers,
# bottom to top: platform, controls, wizard, then window and msgbox side by
# side, then main.cpp.
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

rank() {
    case "$1" in
        platform) echo 0 ;;
        controls) echo 1 ;;
        wizard) echo 2 ;;
        window | msgbox) echo 3 ;;
        *) echo 9 ;;
    esac
}

bad=0
for dir in platform controls wizard window msgbox; do
    own=$(rank "$dir")
    while IFS=: read -r file _ target; do
        layer=${target%%/*}
        [ "$layer" = "$target" ] && continue # a header of its own folder
        used=$(rank "$layer")
        [ "$used" -eq 9 ] && continue # not one of the program's folders
        if [ "$used" -gt "$own" ] || { [ "$used" -eq "$own" ] && [ "$layer" != "$dir" ]; }; then
            echo "$file includes $target: $dir may use only the layers below it"
            bad=1
        fi
    done < <(grep -H -o -E '^#include "[^"]+"' "$dir"/*.h "$dir"/*.cpp | sed -E 's/:#include "/::/; s/"$//')
done
exit "$bad"
