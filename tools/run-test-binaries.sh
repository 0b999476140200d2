#!/usr/bin/env bash
# Runs every test binary of a build whole, in one process each, and names those that fail. CTest runs one
# test per process; this catches state that one test leaves behind for the next.
# Usage: tools/run-test-binaries.sh [build-folder]   (default: build/release, built beforehand)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[[ -d $build/tests ]] || { echo "no test binaries under $build/tests: build the tests first" >&2; exit 2; }

logs=$(mktemp -d)
failed=()
count=0
while IFS= read -r binary; do
  count=$((count + 1))
  name=$(basename "$binary")
  if "$binary" --gtest_brief=1 >"$logs/$name.log" 2>&1; then
    echo "ok    $binary"
  else
    echo "FAIL  $binary (log: $logs/$name.log)"
    failed+=("$name")
  fi
done < <(find "$build/tests" -type f -name '*_tests' -perm -u+x | sort)

if ((count == 0)); then echo "no test binaries found under $build/tests" >&2; exit 2; fi
if ((${#failed[@]})); then
  echo "${#failed[@]} of $count test binaries failed run whole: ${failed[*]}"
  exit 1
fi
echo "all $count test binaries pass run whole"
rm -rf "$logs"
