#!/usr/bin/env bash
# Fails on an include that runs against the layers of docs/architecture.md.
set -euo pipefail
cd "$(dirname "$0")/../src"

status=0

# refuse PATTERN FOLDER... prints the includes that match, and remembers that there were some.
refuse() {
    local pattern=$1
    shift
    if grep -rnE "^#include [\"<]($pattern)" "$@"; then status=1; fi
}

refuse 'game/|platform/' engine
refuse 'game/' platform
refuse 'platform/' game
refuse 'SDL|AL/' engine game

higher=
for layer in app menu hud effects towers enemies dialogs board services model; do
    if [[ -n $higher ]]; then refuse "game/($higher)/" "game/$layer"; fi
    higher=${higher:+$higher|}$layer
done

exit $status
