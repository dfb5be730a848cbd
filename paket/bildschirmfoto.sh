#!/usr/bin/env bash
# Writes the picture that the software centres show: a triangular band,
# sampled and reconstructed. Usage: bash paket/bildschirmfoto.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")"
"${1:-../build/mustrolan}" --signal dreieck --f-ein 30 --f-sperr 45.5 --t-max 20 \
  --phasen 0,40,80,120,160,20,60,100,140,10 --bild bildschirmfoto.png
