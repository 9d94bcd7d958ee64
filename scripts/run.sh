#!/usr/bin/env bash
# Installs what is needed, builds Chimewell and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target chimewell -j"$(nproc)"
exec ./build/chimewell
