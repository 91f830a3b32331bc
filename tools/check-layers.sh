#!/usr/bin/env bash
# Fails on any include that crosses the layers the wrong way: each folder of src/ may include
# only the folders and outside libraries listed for it here (its own folder always). The table
# is the arrows of docs/architecture.md; a folder missing from it fails too, so a new folder
# gets its arrows written down.
set -u
src=${1:?usage: check-layers.sh SRC_DIR}

# folder: project folders it may include | outside libraries it may include
declare -A uses=(
  [scene]="|"
  [shell]="scene|"
  [props]="scene|"
  [characters]="scene|"
  [items]="scene|"
  [game]="scene shell props characters items|"
  [runtime]="scene|box2d nlohmann"
  [app]="scene runtime|SDL nlohmann"
  [cli]="scene runtime app game|SDL nlohmann CLI"
)
# What counts as an outside library: the first word of its include path.
libraries="SDL box2d nlohmann CLI"

status=0
for dir in "$src"/*/; do
  layer=$(basename "$dir")
  if [[ -z ${uses[$layer]+set} ]]; then
    echo "src/$layer: a folder the layer check does not know; add its arrows to $0"
    status=1
    continue
  fi
  folders=" $layer ${uses[$layer]%%|*} "
  outside=" ${uses[$layer]#*|} "
  outsideList=$(echo $outside)
  include='^([^:]*):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"]'
  while IFS= read -r hit; do
    [[ $hit =~ $include ]] || continue
    file=${BASH_REMATCH[1]}
    line=${BASH_REMATCH[2]}
    header=${BASH_REMATCH[3]}
    # "SDL_mixer.h" and "box2d/box2d.h" both name their library first.
    first=${header%%/*}
    first=${first%%.*}
    first=${first%%_*}
    if [[ $header == */* && -d $src/${header%%/*} ]]; then
      [[ $folders == *" ${header%%/*} "* ]] && continue
      echo "$file:$line: src/$layer includes \"$header\"; it may include only$(printf ' %s/' $folders)"
      status=1
    elif [[ " $libraries " == *" $first "* ]]; then
      [[ $outside == *" $first "* ]] && continue
      echo "$file:$line: src/$layer includes <$header>; its outside libraries are: ${outsideList:-none}"
      status=1
    fi
  done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include' "$dir"*.h "$dir"*.cpp 2>/dev/null)
done
exit $status
