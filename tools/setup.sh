# What ./play, ./check and .ci/run share: installing the packages, building, and running the tests.
# Source it; the functions work from any directory.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

listed_packages() {
    grep -v -e '^#' -e '^$' "$root/packages.txt"
}

missing_packages() {
    local package
    for package in $(listed_packages); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || echo "$package"
    done
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "Packages are installed automatically only on Debian. Hexward needs your system's equivalents of:" >&2
        listed_packages | xargs | fold -s >&2
        return
    fi

    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Some packages are missing. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...] builds into build/PRESET. HEXWARD_WERROR=ON in the environment makes warnings errors.
build() {
    local preset=$1
    shift
    cmake -S "$root" --preset "$preset" --log-level=WARNING ${HEXWARD_WERROR:+"-DHEXWARD_WERROR=$HEXWARD_WERROR"} >/dev/null
    cmake --build "$root/build/$preset" --target "${@:-all}"
}

# run_tests PRESET runs each test program in shuffled order, split into a process for each core, up to 8 (or TEST_JOBS
# of them), and closes with the totals.
run_tests() {
    local program log passed=0 failed=0 failures shard shards=${TEST_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
    for program in hexward-engine-tests hexward-tests hexward-reliability-tests; do
        log=$root/build/$1/$program.log
        for ((shard = 0; shard < shards; ++shard)); do
            if GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard \
                "$root/build/$1/$program" --gtest_shuffle --gtest_brief=1 >"$log.$shard" 2>&1; then
                echo 0 >"$log.$shard.status"
            else
                echo $? >"$log.$shard.status"
            fi &
        done
        wait
        for ((shard = 0; shard < shards; ++shard)); do cat "$log.$shard"; done | tee "$log"
        for ((shard = 0; shard < shards; ++shard)); do
            if [[ $(cat "$log.$shard.status") != 0 ]]; then
                # A crash or a sanitizer report names no failed test, but is a failure all the same.
                failures=$(grep -c '^\[  FAILED  \] .* ms)$' "$log.$shard" || true)
                failed=$((failed + (failures > 0 ? failures : 1)))
            fi
            passed=$((passed + $(awk '/^\[  PASSED  \]/ { count = $4 } END { print count + 0 }' "$log.$shard")))
        done
    done
    echo "$passed passed, $failed failed"
    ((failed == 0))
}
