#!/usr/bin/env bash
# Fails on any include that crosses the layers the wrong way: each folder of src/ that holds code
# may include only the folders and outside libraries listed for it here (its own folder always).
# The table is the arrows of docs/architecture.md; a folder missing from it fails too, so a new
# folder gets its arrows written down. The arrows must go one way: CMake links static libraries
# that need each other without a word, so a round of arrows is caught here or nowhere. Within and
# across the runtime's folders, files must not go round either (a.h includes b.h while b's files
# include a.h): such a pair can only be built together and read together. Elsewhere an object
# and its parts are one idea written as a round of files, and are left so.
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
  [runtime/core]="scene|"
  [runtime/content]="scene runtime/core|nlohmann"
  [runtime/simulation]="scene runtime/core runtime/content|box2d"
  [runtime/tools]="scene runtime/core runtime/content runtime/simulation|nlohmann"
  [app]="scene runtime/core runtime/content runtime/simulation|SDL nlohmann"
  [cli]="scene runtime/core runtime/content runtime/simulation runtime/tools app game|SDL nlohmann CLI"
)
# What counts as an outside library: the first word of its include path.
libraries="SDL box2d nlohmann CLI"
# The folders whose files must not include each other round.
unrounded="runtime/"

status=0
fail() {
  echo "$1"
  status=1
}

# The table's own arrows: each names a folder of the table, and none comes back round.
declare -A mark=()
path=()
visit() {
  local layer=$1 next at cycle
  mark[$layer]=open
  path+=("$layer")
  for next in ${uses[$layer]%%|*}; do
    if [[ -z ${uses[$next]+set} ]]; then
      fail "$0: $layer may include $next, a folder the table does not list"
    elif [[ ${mark[$next]-} == open ]]; then
      cycle=""
      for at in "${path[@]}"; do
        [[ -n $cycle || $at == "$next" ]] && cycle+="$at -> "
      done
      fail "$0: the arrows go round: $cycle$next"
    elif [[ -z ${mark[$next]-} ]]; then
      visit "$next"
    fi
  done
  unset 'path[-1]'
  mark[$layer]=done
}
for layer in $(printf '%s\n' "${!uses[@]}" | sort); do
  [[ -z ${mark[$layer]-} ]] && visit "$layer"
done

# Every include against the table; project includes are kept for the file rounds below.
declare -A needs=()
include='^([^:]*):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"]'
for layer in $(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%h\n' | sort -u); do
  layer=${layer#"$src"/}
  if [[ -z ${uses[$layer]+set} ]]; then
    fail "src/$layer: a folder the layer check does not know; add its arrows to $0"
    continue
  fi
  folders=" $layer ${uses[$layer]%%|*} "
  outside=" ${uses[$layer]#*|} "
  outsideList=$(echo $outside)
  while IFS= read -r hit; do
    [[ $hit =~ $include ]] || continue
    file=${BASH_REMATCH[1]}
    line=${BASH_REMATCH[2]}
    header=${BASH_REMATCH[3]}
    # "SDL_mixer.h" and "box2d/box2d.h" both name their library first.
    first=${header%%/*}
    first=${first%%.*}
    first=${first%%_*}
    if [[ $header == */* && -d $src/${header%/*} ]]; then
      if [[ -f $src/$header && $layer/ == "$unrounded"* && $header == "$unrounded"* ]]; then
        unit=${file#"$src"/}
        needs[${unit%.*}]+=" ${header%.*}"
      fi
      [[ $folders == *" ${header%/*} "* ]] && continue
      fail "$file:$line: src/$layer includes \"$header\"; it may include only$(printf ' %s/' $folders)"
    elif [[ " $libraries " == *" $first "* ]]; then
      [[ $outside == *" $first "* ]] && continue
      fail "$file:$line: src/$layer includes <$header>; its outside libraries are: ${outsideList:-none}"
    fi
  done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include' "$src/$layer"/*.h "$src/$layer"/*.cpp \
             2>/dev/null)
done

# Rounds of files: a file pair (a.h with a.cpp) needs each header its two files include.
declare -A seen=()
trail=()
walk() {
  local unit=$1 next at cycle
  seen[$unit]=open
  trail+=("$unit")
  for next in ${needs[$unit]-}; do
    [[ $next == "$unit" ]] && continue
    if [[ ${seen[$next]-} == open ]]; then
      cycle=""
      for at in "${trail[@]}"; do
        [[ -n $cycle || $at == "$next" ]] && cycle+="$at -> "
      done
      fail "src: files include each other round: $cycle$next (each includes the next one's header)"
    elif [[ -z ${seen[$next]-} ]]; then
      walk "$next"
    fi
  done
  unset 'trail[-1]'
  seen[$unit]=done
}
for unit in $(printf '%s\n' "${!needs[@]}" | sort); do
  [[ -z ${seen[$unit]-} ]] && walk "$unit"
done
exit $status
