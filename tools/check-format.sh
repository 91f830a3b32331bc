#!/usr/bin/env bash
# Fails when a C++ file of src, tests, bench or fuzz differs from the committed .clang-format,
# naming each place. Run with no arguments from anywhere in the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  xargs -0 clang-format --dry-run -Werror
