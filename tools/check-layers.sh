#!/usr/bin/env bash
# Fails on any include that crosses the layers the wrong way: each folder of src/ that holds code
# may include only the folders and outside libraries listed for it here (its own folder always).
# The table is the arrows of docs/architecture.md; a folder missing from it fails too, so a new
# folder gets its arrows written down. The arrows must go one way: CMake links static libraries
# that need each other without a word, so a round of arrows is caught here or nowhere. Within and
# across the runtime's folders, and in the command line's, files must not go round either (a.h
# includes b.h while b's files include a.h): such a pair can only be built together and read
# together. In src/scene an object and its parts are one idea written as a round of files, and
# are left so.
#
# check-layers.sh --table prints the table as docs/architecture.md shows it (a test keeps the
# two the same).
set -u
src=${1:?usage: check-layers.sh SRC_DIR | --table}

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
  [app]="scene runtime/core runtime/content runtime/simulation|SDL png system"
  [cli]="scene runtime/core runtime/content runtime/simulation runtime/tools app game|SDL CLI"
  [web]="scene runtime/core runtime/content runtime/simulation runtime/tools app game cli|SDL nlohmann emscripten"
)
# The scene's platform-only face: headers of src/scene that the behaviour scripts' folders must
# not include, so a script sees only what it may call. The members only the platform may call
# take the key that scene/platform.h alone makes.
sceneInternal="scene/platform.h"
scriptFolders="shell props characters items"
# The outside library an angle-bracket include belongs to, by its path: the standard library
# (a name with neither a folder nor an extension: <vector>, <cstdio>), the libraries the
# project uses, or the operating system's own headers. A header none of these names fails, so
# a new library gets its place in the table before anything may include it.
libraryOf() {
  case $1 in
    SDL*) echo SDL ;;
    box2d/*) echo box2d ;;
    nlohmann/*) echo nlohmann ;;
    CLI/*) echo CLI ;;
    png.h | pngconf.h) echo png ;;
    gtest/* | gmock/*) echo gtest ;;
    benchmark/*) echo benchmark ;;
    emscripten.h | emscripten/*) echo emscripten ;;
    malloc.h | fcntl.h | unistd.h | poll.h | dirent.h | sys/*) echo system ;;
    */* | *.*) echo unknown ;;
    *) echo std ;;
  esac
}
# The folders whose files must not include each other round.
unrounded="runtime/ cli/"

# The outside libraries by the names docs/architecture.md gives them.
declare -A libraryNames=(
  [SDL]="SDL2 (with SDL2_image)" [box2d]="Box2D" [nlohmann]="nlohmann-json" [CLI]="CLI11"
  [png]="libpng" [gtest]="GoogleTest" [benchmark]="Google Benchmark" [emscripten]="emscripten"
  [system]="the system's own headers (POSIX, glibc)"
)
if [[ $src == --table ]]; then
  echo "| folder | may include | outside libraries |"
  echo "| --- | --- | --- |"
  for layer in $(printf '%s\n' "${!uses[@]}" | sort); do
    folders=""
    for folder in ${uses[$layer]%%|*}; do folders+="${folders:+, }\`$folder\`"; done
    names=""
    for library in ${uses[$layer]#*|}; do names+="${names:+, }${libraryNames[$library]}"; done
    echo "| \`src/$layer\` | ${folders:-nothing else} | ${names:-none} |"
  done
  exit 0
fi

status=0
fail() {
  echo "$1"
  status=1
}

# Whether the path $1 lies in a folder whose files must not go round.
mustNotRound() {
  local folder
  for folder in $unrounded; do
    [[ $1 == "$folder"* ]] && return 0
  done
  return 1
}

# Names each round in the arrows of the array named $1 (a node: the nodes it leads to), one line
# each after the words $2.
declare -A mark=()
trail=()
rounds() {
  local -n from=$1
  local node
  mark=()
  for node in $(printf '%s\n' "${!from[@]}" | sort); do
    [[ -z ${mark[$node]-} ]] && walk "$1" "$2" "$node"
  done
}
walk() {
  local -n to=$1
  local node=$3 next at cycle
  mark[$node]=open
  trail+=("$node")
  for next in ${to[$node]-}; do
    [[ $next == "$node" ]] && continue
    if [[ ${mark[$next]-} == open ]]; then
      cycle=""
      for at in "${trail[@]}"; do
        [[ -n $cycle || $at == "$next" ]] && cycle+="$at -> "
      done
      fail "$2: $cycle$next"
    elif [[ -z ${mark[$next]-} ]]; then
      walk "$1" "$2" "$next"
    fi
  done
  unset 'trail[-1]'
  mark[$node]=done
}

# The table's own arrows: each names a folder of the table, and none comes back round.
declare -A layerArrows=()
for layer in $(printf '%s\n' "${!uses[@]}" | sort); do
  layerArrows[$layer]=${uses[$layer]%%|*}
  for next in ${layerArrows[$layer]}; do
    [[ -n ${uses[$next]+set} ]] || fail "$0: $layer may include $next, a folder the table does not list"
  done
done
rounds layerArrows "$0: the arrows go round"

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
    if [[ $hit != *"<$header>"* && $header == */* && -d $src/${header%/*} ]]; then
      if [[ -f $src/$header ]] && mustNotRound "$layer/" && mustNotRound "$header"; then
        unit=${file#"$src"/}
        needs[${unit%.*}]+=" ${header%.*}"
      fi
      if [[ " $sceneInternal " == *" $header "* && " $scriptFolders " == *" $layer "* ]]; then
        fail "$file:$line: src/$layer includes \"$header\", the scene's platform-only face; scripts include only its public headers"
        continue
      fi
      [[ $folders == *" ${header%/*} "* ]] && continue
      fail "$file:$line: src/$layer includes \"$header\"; it may include only$(printf ' %s/' $folders)"
    elif [[ $hit == *"<$header>"* ]]; then
      library=$(libraryOf "$header")
      [[ $library == std || $outside == *" $library "* ]] && continue
      if [[ $library == unknown ]]; then
        fail "$file:$line: <$header> is of no library the layer check knows; add it to $0"
      else
        fail "$file:$line: src/$layer includes <$header> ($library); its outside libraries are: ${outsideList:-none}"
      fi
    fi
  done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include' "$src/$layer"/*.h "$src/$layer"/*.cpp \
             2>/dev/null)
done

# Rounds of files: a file pair (a.h with a.cpp) needs each header its two files include.
rounds needs "src: files include each other round, each the next one's header"
exit $status
