#!/usr/bin/env bash
# Fails when a behaviour script includes anything but the standard library, the scene
# interface or its own layer.
set -u
src=${1:?usage: check-script-includes.sh SRC_DIR}
status=0
for layer in shell props characters items; do
  while IFS= read -r line; do
    file=${line%%:*}
    header=$(sed -E 's/.*#include +"([^"]+)".*/\1/' <<<"${line#*:}")
    case "$header" in
      scene/*|"$layer"/*) ;;
      *) echo "$file: includes \"$header\"; scripts may include only scene/ and $layer/"; status=1 ;;
    esac
  done < <(grep -H '#include "' "$src/$layer"/*.h "$src/$layer"/*.cpp 2>/dev/null)
  if grep -HE '#include +<(SDL|box2d|nlohmann|CLI)' "$src/$layer"/*.h "$src/$layer"/*.cpp 2>/dev/null; then
    status=1
  fi
done
exit $status
