# Read by run.sh and test.sh (with "source"): the one way both configure and
# build the suite, so that after either one the other has nothing to rebuild.
# VELMORA_JOBS sets how many jobs run at once; every core by default.

zadania=${VELMORA_JOBS:-$(nproc)}
if ! [[ $zadania =~ ^[1-9][0-9]*$ ]]; then
    echo "VELMORA_JOBS: a whole number above 0 is needed, not \"$zadania\"" >&2
    exit 2
fi

# zbuduj FOLDER [CMAKE OPTIONS...]: configures FOLDER with the shared options
# and the given ones, then builds everything in it.
zbuduj() {
    local budowa=$1
    shift
    cmake -S . -B "$budowa" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON "$@"
    cmake --build "$budowa" -j"$zadania"
}
