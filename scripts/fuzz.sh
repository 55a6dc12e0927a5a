#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) in build-fuzz/ and runs each for SECONDS
# seconds (default 30) on its corpus in tests/fuzz/corpus/<target>/ (the two Jet targets share
# their seeds, with the Access files of tests/data/jet/ and the demo database of build/, which
# they only read). New inputs found go to build-fuzz/corpus/<target>/, crashes to
# build-fuzz/crashes/, each run's output to build-fuzz/logs/<target>.log.
#   bash scripts/fuzz.sh                  # the bounded smoke run of CI, one target after another
#   bash scripts/fuzz.sh 3600             # a long run, an hour per target
#   bash scripts/fuzz.sh 3600 parallel    # all targets at once, at the lowest priority
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
mode=${2:-sequential}
targets=$(cd tests/fuzz && ls -d corpus/*/ | xargs -n1 basename)
bash scripts/install-deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DKELVANE_FUZZ=ON -DKELVANE_BENCH=OFF >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target $targets
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
mkdir -p build-fuzz/crashes build-fuzz/logs

run() {
  local target=$1
  local seeds=()
  local dirs=("tests/fuzz/corpus/$target")
  if [[ $target == fuzz_jet* ]]; then
    dirs+=(tests/fuzz/corpus/fuzz_jet tests/data/jet build/demo)
  fi
  for dir in "${dirs[@]}"; do
    if [ -d "$dir" ] && [[ " ${seeds[*]} " != *" $dir "* ]]; then seeds+=("$dir"); fi
  done
  mkdir -p "build-fuzz/corpus/$target"
  "build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$target-" \
    "build-fuzz/corpus/$target" "${seeds[@]}" >"build-fuzz/logs/$target.log" 2>&1 || true
}

summary() {
  local target=$1
  echo "$target: corpus $(ls "build-fuzz/corpus/$target" | wc -l) inputs"
  grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|SUMMARY)' \
    "build-fuzz/logs/$target.log" || true
}

for target in $targets; do
  echo "fuzzing $target for $seconds s"
  if [ "$mode" = parallel ]; then
    nice -n 19 bash -c "$(declare -f run); seconds=$seconds; run $target" &
  else
    run "$target"
  fi
done
wait
found=0
for target in $targets; do
  summary "$target"
  if ls "build-fuzz/crashes/$target-"* >/dev/null 2>&1; then
    echo "$target: crash found, see build-fuzz/crashes/" >&2
    found=1
  fi
done
exit $found
