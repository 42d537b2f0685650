# Sourced by the scripts that keep their figures in docs/ current when run
# with --record (scripts/test.sh, scripts/dev/soak.sh,
# scripts/dev/measure-pace.sh). A section is the lines between two marker
# comments of the document:
#
#   <!-- NAME: begin (written by COMMAND) -->
#   ...
#   <!-- NAME: end -->
#
# doc_section_replace FILE NAME CONTENT: replaces the section's lines with
# the file CONTENT.
# doc_section_put_row FILE NAME KEY ROW: in the section's table, replaces the
# row whose first cell is KEY with ROW, or adds ROW at the end.
# doc_measured_on: one line naming the machine, the commit and the day.

doc_section_check() {
  grep -q "^<!-- $2: begin" "$1" && grep -q "^<!-- $2: end -->" "$1" || {
    echo "doc-section: $1 has no section $2 (<!-- $2: begin ... --> ... <!-- $2: end -->)" >&2
    return 1
  }
}

doc_section_replace() {
  local file=$1 name=$2 content=$3 updated
  doc_section_check "$file" "$name" || return
  updated=$(mktemp)
  awk -v name="$name" -v content="$content" '
    index($0, "<!-- " name ": begin") == 1 { print; while ((getline line < content) > 0) print line; skip = 1; next }
    index($0, "<!-- " name ": end -->") == 1 { skip = 0 }
    !skip' "$file" >"$updated" && cat "$updated" >"$file"
  rm -f "$updated"
}

doc_section_put_row() {
  local file=$1 name=$2 key=$3 row=$4 updated
  doc_section_check "$file" "$name" || return
  updated=$(mktemp)
  awk -v name="$name" -v key="| $key |" -v row="$row" '
    index($0, "<!-- " name ": begin") == 1 { inside = 1; print; next }
    inside && index($0, "<!-- " name ": end -->") == 1 {
      for (i = 1; i <= n; i++) {
        if (!put && index(lines[i], key) == 1) { lines[i] = row; put = 1 }
        if (i == last && !put) { print lines[i]; lines[i] = row; put = 1 }
        print lines[i]
      }
      inside = 0
    }
    inside { lines[++n] = $0; if ($0 ~ /^\|/) last = n; next }
    { print }' "$file" >"$updated" && cat "$updated" >"$file"
  rm -f "$updated"
}

doc_measured_on() {
  local model commit
  model=$(lscpu 2>/dev/null | sed -n 's/^Model name: *//p' | head -n 1)
  commit=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)
  echo "${model:-an unknown processor}, $(nproc) cores; commit $commit; $(date -u +%Y-%m-%d)"
}
