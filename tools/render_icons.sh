#!/usr/bin/env bash
# Draws the icon's PNG sizes from packaging/icons/velkaro.svg (needs rsvg-convert, Debian
# package librsvg2-bin). The PNGs are kept in the repository: building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../packaging/icons"
for size in 16 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" velkaro.svg -o "hicolor/${size}x${size}/apps/velkaro.png"
done
