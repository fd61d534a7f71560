#!/usr/bin/env bash
# The boundary of the modeller as a test: its folders reach the outside world
# only through platform/. Scans the C++ files of the given folders (comments
# and string literals left out) for calls that belong to the platform and
# names, for each one found, the file, the line and what to use instead.
#
#   check_boundary.sh ROOT FOLDER...     exit 0 when clean, 1 otherwise
set -uo pipefail

root=$1
shift

# pattern (extended regular expression) | what to use instead
RULES=(
  '\b(fopen|fopen64|freopen|fdopen|tmpfile)\b|platform::open_file (platform/dosfs.h)'
  '\b(std::)?(i|o)?fstream\b|<fstream>|platform::open_file (platform/dosfs.h)'
  '\b(opendir|readdir|closedir)\b|platform::DirSearch (platform/dosfs.h)'
  'std::filesystem|<filesystem>|platform::DirSearch, platform::make_directory, platform::remove_file (platform/dosfs.h)'
  '\bSDL_|<SDL|the machine: m.vga, m.mouse, m.keyboard (only platform/sdl talks to SDL)'
  '\b(secure_)?getenv\b|nothing: the program has no environment settings (vexa.cfg holds its paths)'
  '(std)?::(time|clock)[[:space:]]*\(|\btime[[:space:]]*\([[:space:]]*(nullptr|NULL|0|&[[:alnum:]_.]+)?[[:space:]]*\)|\bclock[[:space:]]*\([[:space:]]*\)|std::chrono|<chrono>|<ctime>|<time\.h>|the machine'"'"'s clock: m.clock.ms()'
  '\busleep\b|\bsleep[[:space:]]*\(|sleep_for|ui::delay_ms (ui/status_line.h), which polls the clock and lets the platform sleep'
  'unistd\.h|dirent\.h|fcntl\.h|#[[:space:]]*include[[:space:]]*<sys/|platform/ (dosfs.h for files and folders, machine.h for devices)'
  '\b(fork|vfork|execl|execlp|execle|execv|execvp|execvpe|execve|posix_spawnp?|popen|pclose|system|waitpid|waitid|kill)[[:space:]]*\(|<spawn\.h>|<signal\.h>|<csignal>|platform::Process (platform/process.h): no shell, the arguments as a list'
  '\b(mkdtemp|mkstemp|mkstemps|mkostemp|tmpnam|tempnam)\b|temp_directory_path|platform::TempFolder (platform/temp_folder.h)'
)

# Prints the file with comments and the insides of string and character
# literals blanked, line for line, so line numbers stay right.
strip_code() {
  awk -v sq="'" '
    BEGIN { block = 0 }
    {
      line = $0; out = ""; i = 1; n = length(line)
      while (i <= n) {
        c = substr(line, i, 1); d = substr(line, i, 2)
        if (block) {
          if (d == "*/") { block = 0; i += 2 } else i++
          continue
        }
        if (d == "//") break
        if (d == "/*") { block = 1; i += 2; continue }
        if (c == "\"" || c == sq) {
          q = c; out = out c; i++
          while (i <= n) {
            e = substr(line, i, 1)
            if (e == "\\") { i += 2; continue }
            i++
            if (e == q) break
          }
          out = out q
          continue
        }
        out = out c; i++
      }
      print out
    }' "$1"
}

any_pattern=""
for rule in "${RULES[@]}"; do any_pattern+="${any_pattern:+|}${rule%|*}"; done

status=0
found=0
for folder in "$@"; do
  [ -d "$root/$folder" ] || continue
  while IFS= read -r -d '' file; do
    stripped=$(strip_code "$file")
    # An include names its header inside quotes or brackets: check the name.
    includes=$(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" |
               sed -E 's/^([0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*(<[^>]*>|"[^"]*")).*/\1/' || true)
    # Most files are clean: one pass with every pattern at once finds them.
    if ! { printf '%s\n' "$stripped"; printf '%s\n' "$includes"; } | grep -qE "$any_pattern"; then
      continue
    fi
    report=""
    for rule in "${RULES[@]}"; do
      pattern=${rule%|*}
      replacement=${rule##*|}
      hits=$( (printf '%s\n' "$stripped" | grep -nE "$pattern" || true; printf '%s\n' "$includes" | grep -E "$pattern" || true) |
              cut -d: -f1 | sort -un)
      for number in $hits; do report+="$number|$replacement"$'\n'; done
    done
    while IFS='|' read -r number replacement; do
      [ -n "$number" ] || continue
      text=$(sed -n "${number}p" "$file" | sed 's/^[[:space:]]*//')
      echo "${file#"$root"/}:$number: $text"
      echo "    belongs to the platform; use $replacement"
      found=$((found + 1))
      status=1
    done < <(printf '%s' "$report" | sort -t'|' -k1,1n -u)
  done < <(find "$root/$folder" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
done

if [ $status -eq 0 ]; then
  echo "boundary clean: $* reach the outside world only through platform/"
else
  echo "$found call(s) past the platform boundary"
fi
exit $status
