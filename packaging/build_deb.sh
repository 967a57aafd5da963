# Sourced by the packaging checks: builds the Debian package with CPack into
# an empty scratch folder and sets `deb` to the one package file it made.
# Ends the check with the reason when CPack fails or makes no single package.
#
#   build_deb <cpack> <CPackConfig.cmake> <scratch dir>
build_deb() {
    local cpack=$1 config=$2 scratch=$3
    rm -rf "$scratch"
    mkdir -p "$scratch"
    if ! "$cpack" --config "$config" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1; then
        cat "$scratch/cpack.log" >&2
        echo "FAIL: cpack" >&2
        exit 1
    fi
    shopt -s nullglob
    local debs=("$scratch"/talven5_*.deb)
    shopt -u nullglob
    if [ ${#debs[@]} -ne 1 ]; then
        echo "FAIL: expected one talven5_*.deb in $scratch, found ${#debs[@]}" >&2
        exit 1
    fi
    deb=${debs[0]}
}
