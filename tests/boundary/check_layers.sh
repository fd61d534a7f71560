#!/usr/bin/env bash
# The layers of the modeller as a test: each folder includes only folders of
# the layers below it (and itself). The layers come from the build
# (CMakeLists.txt's VEXA_LAYERS, one argument per layer, the folders of a
# layer separated by blanks), between platform/ at the bottom and app/ at the
# top; docs/architecture.md must give the same order in its table of folders.
# For each include of a folder above or beside, names the file, the line and
# where the code belongs.
#
#   check_layers.sh ROOT LAYER...     exit 0 when clean, 1 otherwise
set -uo pipefail

root=$1
shift

declare -A layer_of
folders=(platform)
layer_of[platform]=0
number=0
for layer in "$@"; do
  number=$((number + 1))
  for folder in $layer; do
    layer_of[$folder]=$number
    folders+=("$folder")
  done
done
number=$((number + 1))
layer_of[app]=$number
folders+=(app)

status=0
found=0

# The table of docs/architecture.md: lines "| N | `folder/` | what lives there |".
doc="$root/docs/architecture.md"
if [ ! -f "$doc" ]; then
  echo "docs/architecture.md is missing: it must list the folders in their layers"
  status=1
else
  declare -A doc_layer
  while IFS='|' read -r _ n folder _; do
    n=$(echo "$n" | tr -d ' ')
    folder=$(echo "$folder" | tr -d ' `/')
    doc_layer[$folder]=$n
  done < <(grep -E '^\|[[:space:]]*[0-9]+[[:space:]]*\|[[:space:]]*`[a-z]+/`' "$doc")
  for folder in "${folders[@]}"; do
    if [ "${doc_layer[$folder]:-}" != "${layer_of[$folder]}" ]; then
      echo "docs/architecture.md: $folder/ is in layer ${doc_layer[$folder]:-(none)}, the build has it in layer ${layer_of[$folder]}"
      status=1
    fi
  done
  for folder in "${!doc_layer[@]}"; do
    if [ -z "${layer_of[$folder]:-}" ]; then
      echo "docs/architecture.md: $folder/ is not a folder of the build's layers"
      status=1
    fi
  done
fi

# Folders of the same layer, for the message.
below() {
  local level=$1 list=""
  for f in "${folders[@]}"; do [ "${layer_of[$f]}" -lt "$level" ] && list+="$f/ "; done
  echo "${list% }"
}

for folder in "${folders[@]}"; do
  [ -d "$root/$folder" ] || continue
  own=${layer_of[$folder]}
  while IFS= read -r -d '' file; do
    while IFS=: read -r line target; do
      [ -n "$line" ] || continue
      [ "$target" = "$folder" ] && continue
      other=${layer_of[$target]:-}
      relative=${file#"$root"/}
      text=$(sed -n "${line}p" "$file" | sed 's/^[[:space:]]*//')
      if [ -z "$other" ]; then
        echo "$relative:$line: $text"
        echo "    $target/ is no folder of the modeller; $folder/ may include: $(below "$own")"
      elif [ "$other" -gt "$own" ]; then
        echo "$relative:$line: $text"
        echo "    $target/ (layer $other) is above $folder/ (layer $own): this code belongs in $target/ or above," \
             "or what it uses belongs in $folder/ or below ($folder/ may include: $(below "$own"))"
      elif [ "$other" -eq "$own" ]; then
        echo "$relative:$line: $text"
        echo "    $target/ is beside $folder/ in layer $own: what both use belongs in a folder below them" \
             "($(below "$own")), or the code that joins them in a folder above"
      else
        continue
      fi
      found=$((found + 1))
      status=1
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$file" |
             sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"/]+)\/.*/\1:\2/')
  done < <(find "$root/$folder" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
done

if [ $status -eq 0 ]; then
  echo "layers clean: every folder includes only the folders below it (docs/architecture.md)"
else
  [ $found -gt 0 ] && echo "$found include(s) across the layers"
fi
exit $status
