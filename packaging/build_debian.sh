#!/usr/bin/env bash
# Builds the Debian source and binary packages with dpkg-buildpackage from a
# copy of the source tree, so that the build writes nothing into the tree
# itself, and unpacks the program's package into <scratch>/root for the
# checks that read it. The packages, the .changes and the build log stay in
# <scratch>.
#
#   build_debian.sh <source dir> <scratch dir>
#
# The copy holds the files git knows of (tracked, and new ones it does not
# ignore); outside a git checkout, the whole tree but for build folders.
# DEB_BUILD_OPTIONS gets parallel=$TALVEN_PACKAGE_JOBS (default: every
# processor) and nocheck: the core's tests, which the package build runs otherwise, are
# part of this suite already.
set -euo pipefail

source_dir=$(cd "$1" && pwd)
scratch=$2
jobs=${TALVEN_PACKAGE_JOBS:-$(nproc)}

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
package=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Source)
rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
tree=$scratch/$package-$version
mkdir "$tree"

if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard \
        | while IFS= read -r -d '' file; do
            [ -e "$file" ] && printf '%s\0' "$file"
        done | tar --null --no-recursion -T - -cf -) | tar -C "$tree" -xf -
else
    tar -C "$source_dir" --exclude='./build*' --exclude='./obj-*' --exclude=./.git \
        --exclude=./.cache -cf - . | tar -C "$tree" -xf -
fi

log=$scratch/build.log
echo "building $package $version in $tree (jobs: $jobs)"
if ! (cd "$tree" && env DEB_BUILD_OPTIONS="nocheck parallel=$jobs" \
    dpkg-buildpackage -us -uc) >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "FAIL: dpkg-buildpackage (the whole log: $log)"
    exit 1
fi

arch=$(dpkg --print-architecture)
deb=$scratch/${package}_${version}_$arch.deb
changes=$scratch/${package}_${version}_$arch.changes
for file in "$deb" "$changes" "$scratch/${package}_$version.dsc" "$scratch/${package}_$version.tar.xz"; do
    [ -f "$file" ] || { ls -l "$scratch"; echo "FAIL: dpkg-buildpackage made no $(basename "$file")"; exit 1; }
done
dpkg-deb -x "$deb" "$scratch/root"
# The copy of the source stays: the autopkgtest runs from it as it would
# from the unpacked source package.
ls "$scratch"
echo "built $(basename "$deb") and $(basename "$changes")"
