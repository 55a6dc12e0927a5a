#!/usr/bin/env bash
# Builds the benchmarks (release build in build-bench/) and runs the ones named, or every one.
# Arguments after -- go to each benchmark.
#   bash scripts/bench.sh                  # every benchmark
#   bash scripts/bench.sh bench_store      # one
set -euo pipefail
cd "$(dirname "$0")/.."
names=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do names+=("$1"); shift; done
[ $# -gt 0 ] && shift
bash scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_BENCH=ON >/dev/null
if [ ${#names[@]} -eq 0 ]; then
  cmake --build build-bench --parallel "$(nproc)"
  mapfile -t names < <(find build-bench/bench -type f -executable -name 'bench_*' -printf '%f\n' | sort)
else
  cmake --build build-bench --parallel "$(nproc)" --target "${names[@]}"
fi
for name in "${names[@]}"; do
  echo "== $name"
  "$(find build-bench/bench -type f -executable -name "$name" | head -1)" "$@"
done
