#!/usr/bin/env bash
# A mutation run: does the test suite notice a realistic slip in the code
# it guards? Each mutation of scripts/mutants.list replaces one exact piece
# of text in one file; the suite then runs against the mutated build, and a
# mutation that every test passes on "survived": no test holds that code.
#
# The run works on a copy of the working tree (its tracked files and the
# untracked ones git does not ignore, as they are now) in a scratch
# directory under ${TMPDIR:-/tmp}, removed at the end and on interruption;
# the working tree and its build/ are never touched. It configures one
# RelWithDebInfo build there, checks that the unmutated code passes every
# test, then for each mutation: applies it, rebuilds incrementally, runs
# CTest (stopping at the first failing test), and puts the file back.
#
#   bash scripts/mutants.sh [-j N] [-k REGEX] [--timeout SECONDS]
#                           [--list FILE] [--check] [ID...]
#
# Prints a line per mutation (id, file, result, the first failing test,
# seconds) and a summary. Results: caught; caught-by-build (the mutant does
# not compile: a weak mutation, since no test had to notice it); survived;
# equivalent (survived, and the list says why no behaviour can change);
# stale (the text to replace is not in the file exactly once). Exits 1 when
# a mutation survived that the list does not mark as equivalent, when one
# is stale, or when one marked equivalent was caught (the mark is wrong);
# 2 for bad usage, a bad list, or a build or suite that fails unmutated.
set -euo pipefail
# Byte semantics for the text replacement and the ctest output.
export LC_ALL=C

root=$(cd "$(dirname "$0")/.." && pwd)
list="$root/scripts/mutants.list"
jobs=$(nproc)
timeout=600
pattern=""
check_only=0
wanted=()

usage() {
  cat <<'EOF'
Usage: bash scripts/mutants.sh [OPTIONS] [ID...]
Runs the mutations of scripts/mutants.list (all, or the IDs named, or those
whose id matches -k) against a scratch copy of the working tree.
  -j, --jobs N         parallel jobs for the build and for CTest (default: processors)
  -k, --match REGEX    only the mutations whose id matches the extended REGEX
  --timeout SECONDS    CTest's limit for each test (default 600); a test
                       that runs over it catches the mutation
  --list FILE          another list of mutations
  --check              only check that every mutation applies to the working
                       tree (no build); stale ones make the exit status 1
  -h, --help           this text
EOF
}

die_usage() {
  echo "mutants: $1" >&2
  usage >&2
  exit 2
}

while (($#)); do
  case $1 in
    -j | --jobs)
      (($# >= 2)) || die_usage "$1 needs a number"
      jobs=$2
      shift 2
      ;;
    -j*) jobs=${1#-j}; shift ;;
    -k | --match)
      (($# >= 2)) || die_usage "$1 needs a regular expression"
      pattern=$2
      shift 2
      ;;
    --timeout)
      (($# >= 2)) || die_usage "$1 needs a number of seconds"
      timeout=$2
      shift 2
      ;;
    --list)
      (($# >= 2)) || die_usage "$1 needs a file"
      list=$2
      shift 2
      ;;
    --check) check_only=1; shift ;;
    -h | --help) usage; exit 0 ;;
    --) shift; wanted+=("$@"); break ;;
    -*) die_usage "unknown option $1" ;;
    *) wanted+=("$1"); shift ;;
  esac
done
[[ $jobs =~ ^[1-9][0-9]*$ ]] || die_usage "-j takes a positive number, not '$jobs'"
[[ $timeout =~ ^[1-9][0-9]*$ ]] || die_usage "--timeout takes a positive number, not '$timeout'"
[[ -f $list ]] || die_usage "no list of mutations at $list"

# ---------------------------------------------------------------------------
# The list: blocks of "key: value" lines, each block starting with id:.
# The value is the rest of the line after the colon and one space, taken
# as it is (no quoting, no escapes); lines starting with # and blank lines
# are skipped.
ids=() files=() froms=() tos=() equivalents=() has_to=()

list_error() {
  echo "mutants: $list, line $1: $2" >&2
  exit 2
}

# Checks the block that ends before line $1.
close_block() {
  local n=$((${#ids[@]} - 1))
  ((n >= 0)) || return 0
  [[ -n ${files[n]} ]] || list_error "$1" "mutation ${ids[n]} has no file:"
  [[ -n ${froms[n]} ]] || list_error "$1" "mutation ${ids[n]} has no from:"
  ((has_to[n])) || list_error "$1" "mutation ${ids[n]} has no to:"
  [[ ${froms[n]} != "${tos[n]}" ]] || list_error "$1" "mutation ${ids[n]} changes nothing"
}

declare -A seen_ids=()
line_no=0
while IFS= read -r line || [[ -n $line ]]; do
  line_no=$((line_no + 1))
  [[ -z $line || $line == \#* ]] && continue
  [[ $line =~ ^([a-z]+):\ ?(.*)$ ]] || list_error "$line_no" "not a 'key: value' line"
  key=${BASH_REMATCH[1]} value=${BASH_REMATCH[2]}
  n=$((${#ids[@]} - 1))
  if [[ $key == id ]]; then
    close_block "$line_no"
    [[ $value =~ ^[A-Za-z0-9._-]+$ ]] || list_error "$line_no" "an id is letters, digits, '.', '_' and '-'"
    [[ -z ${seen_ids[$value]:-} ]] || list_error "$line_no" "id $value is used twice"
    seen_ids[$value]=1
    ids+=("$value") files+=("") froms+=("") tos+=("") equivalents+=("") has_to+=(0)
    continue
  fi
  ((n >= 0)) || list_error "$line_no" "$key: before the first id:"
  case $key in
    file)
      [[ -z ${files[n]} ]] || list_error "$line_no" "a second file: in ${ids[n]}"
      files[n]=$value
      ;;
    from)
      [[ -z ${froms[n]} ]] || list_error "$line_no" "a second from: in ${ids[n]}"
      froms[n]=$value
      ;;
    to)
      ((!has_to[n])) || list_error "$line_no" "a second to: in ${ids[n]}"
      tos[n]=$value
      has_to[n]=1
      ;;
    equivalent)
      [[ -n $value ]] || list_error "$line_no" "equivalent: needs the reason"
      equivalents[n]=$value
      ;;
    *) list_error "$line_no" "unknown key $key:" ;;
  esac
done <"$list"
close_block "$((line_no + 1))"
((${#ids[@]})) || list_error "$line_no" "no mutations"

# The selection: the IDs named, else those matching -k, else all.
selected=()
if ((${#wanted[@]})); then
  for w in "${wanted[@]}"; do
    [[ -n ${seen_ids[$w]:-} ]] || die_usage "no mutation $w in $list"
    for i in "${!ids[@]}"; do [[ ${ids[i]} == "$w" ]] && selected+=("$i"); done
  done
else
  for i in "${!ids[@]}"; do
    if [[ -z $pattern || ${ids[i]} =~ $pattern ]]; then selected+=("$i"); fi
  done
fi
((${#selected[@]})) || die_usage "no mutation matches '$pattern'"

# ---------------------------------------------------------------------------
# mutate FILE FROM TO: replaces FROM, which must occur exactly once, by TO.
# Returns 1 (and says why in $why) when it does not.
why=""
mutate() {
  local file=$1 from=$2 to=$3 text before after
  if [[ ! -f $file ]]; then
    why="no such file"
    return 1
  fi
  # The x keeps the file's trailing line ends through the substitution.
  text=$(cat -- "$file"; printf x)
  text=${text%x}
  if [[ $text != *"$from"* ]]; then
    why="from: text not found"
    return 1
  fi
  before=${text%%"$from"*}
  after=${text:${#before}+1}
  if [[ $after == *"$from"* ]]; then
    why="from: text found more than once"
    return 1
  fi
  printf '%s' "$before$to${text:${#before}+${#from}}" >"$file"
}

if ((check_only)); then
  stale=0
  for i in "${selected[@]}"; do
    probe=$(mktemp "${TMPDIR:-/tmp}/pawedge-mutants-check.XXXXXX")
    if [[ -f $root/${files[i]} ]] && cp -- "$root/${files[i]}" "$probe" &&
       mutate "$probe" "${froms[i]}" "${tos[i]}"; then
      printf '%-38s %-30s applies\n' "${ids[i]}" "${files[i]}"
    else
      [[ -f $root/${files[i]} ]] || why="no such file"
      printf '%-38s %-30s STALE (%s)\n' "${ids[i]}" "${files[i]}" "$why"
      stale=$((stale + 1))
    fi
    rm -f -- "$probe"
  done
  echo "$((${#selected[@]} - stale)) of ${#selected[@]} mutations apply; $stale stale"
  ((stale == 0))
  exit
fi

# ---------------------------------------------------------------------------
# The scratch copy, removed however the run ends. Each build and test run
# is a background job in its own process group (set -m), so that an
# interruption can end it whole before the directory goes.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/pawedge-mutants.XXXXXX")
child=""
# shellcheck disable=SC2317  # run by the EXIT trap
cleanup() {
  if [[ -n $child ]]; then
    kill -TERM -- "-$child" 2>/dev/null || true
    wait "$child" 2>/dev/null || true
  fi
  rm -rf -- "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
set -m

# run LOG COMMAND...: runs COMMAND with its output in LOG; its exit status.
run() {
  local log=$1 rc=0
  shift
  "$@" </dev/null >"$log" 2>&1 &
  child=$!
  wait "$child" || rc=$?
  child=""
  return "$rc"
}

src=$scratch/src build=$scratch/build
mkdir -p "$src"
# The working tree as it is: tracked files (with their local changes) and
# untracked files git does not ignore; files deleted locally stay out.
(
  cd "$root"
  git ls-files -z --cached --others --exclude-standard | sort -zu |
    while IFS= read -r -d '' f; do
      if [[ -e $f || -L $f ]]; then printf '%s\0' "$f"; fi
    done |
    tar --null --files-from=- -cf - | tar -C "$src" -xf -
)

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
start=$SECONDS
echo "mutants: a copy of the working tree in $scratch; building it unmutated (-j $jobs)"
if ! run "$scratch/configure.log" cmake -S "$src" -B "$build" "${generator[@]}" \
       -DCMAKE_BUILD_TYPE=RelWithDebInfo ||
   ! run "$scratch/build.log" cmake --build "$build" -j "$jobs"; then
  tail -n 60 "$scratch/configure.log" "$scratch/build.log" 2>/dev/null || true
  echo "mutants: the unmutated code does not build" >&2
  exit 2
fi
ctest_args=(--test-dir "$build" -j "$jobs" --timeout "$timeout" --no-tests=error)
if ! run "$scratch/ctest.log" ctest "${ctest_args[@]}"; then
  grep -E '\*\*\*|tests failed' "$scratch/ctest.log" | head -n 20 || true
  echo "mutants: the unmutated code fails its tests; fix that first" >&2
  exit 2
fi
echo "mutants: unmutated build and suite pass ($((SECONDS - start)) s); ${#selected[@]} mutations"

# The first test CTest reports as failed, timed out or crashed.
first_failure() {
  sed -nE 's/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: ([^ ]+) .*\*\*\*(.*)$/\1 (\2)/p' "$1" | head -n 1 |
    sed -E 's/ +[0-9.]+ sec\)$/)/; s/ +\)$/)/'
}

caught=0 by_build=0 survived=0 equivalent=0 stale=0 wrong_marks=0
survivors=() stale_ids=() wrong_ids=()
for i in "${selected[@]}"; do
  id=${ids[i]} file=${files[i]} target=$src/${files[i]}
  began=$SECONDS detail=""
  if [[ ! -f $target ]] || ! cp -- "$target" "$scratch/original"; then
    result=STALE detail="no such file"
  elif ! mutate "$target" "${froms[i]}" "${tos[i]}"; then
    result=STALE detail=$why
  else
    if ! run "$scratch/mutant-build.log" cmake --build "$build" -j "$jobs"; then
      result='caught-by-build'
      detail=$(grep -m 1 -E 'error:' "$scratch/mutant-build.log" | sed -E 's|^.*/src/||' || true)
    elif run "$scratch/mutant-ctest.log" ctest "${ctest_args[@]}" --stop-on-failure; then
      result=survived
    else
      result=caught
      detail=$(first_failure "$scratch/mutant-ctest.log")
      [[ -n $detail ]] || detail="ctest failed without a failing test (see its output)"
    fi
    # Back to the original text; its new time stamp rebuilds it next time.
    cp -- "$scratch/original" "$target"
  fi
  case $result in
    caught) caught=$((caught + 1)) ;;
    caught-by-build) caught=$((caught + 1)) by_build=$((by_build + 1)) ;;
    STALE) stale=$((stale + 1)) stale_ids+=("$id") ;;
    survived)
      if [[ -n ${equivalents[i]} ]]; then
        result=equivalent detail=${equivalents[i]} equivalent=$((equivalent + 1))
      else
        survived=$((survived + 1)) survivors+=("$id")
      fi
      ;;
  esac
  if [[ $result == caught* && -n ${equivalents[i]} ]]; then
    wrong_marks=$((wrong_marks + 1)) wrong_ids+=("$id")
    detail="$detail; marked equivalent, yet caught"
  fi
  printf '%-38s %-30s %-16s %4d s  %s\n' "$id" "$file" "$result" "$((SECONDS - began))" "$detail"
done

total=${#selected[@]}
echo "mutants: caught $caught of $total ($by_build of them only by the build)," \
  "$survived survived, $equivalent equivalent, $stale stale; $((SECONDS - start)) s in all"
status=0
if ((survived)); then
  echo "mutants: survived: ${survivors[*]}"
  status=1
fi
if ((stale)); then
  echo "mutants: stale (the from: text is not in its file exactly once): ${stale_ids[*]}"
  status=1
fi
if ((wrong_marks)); then
  echo "mutants: marked equivalent but caught: ${wrong_ids[*]}"
  status=1
fi
exit "$status"
