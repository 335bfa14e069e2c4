# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# What the CI scripts know of the project, each from the one place it is written; sourced from
# the project's root. $version is CHANGELOG.md's (x.y.z, or x.y.z-dev until released);
# $debian_version debian/changelog's (x.y.z-<revision> or x.y.z~dev-<revision>).
version=$(cmake -P cmake/Changelog.cmake)
debian_version=$(dpkg-parsechangelog --file debian/changelog --show-field Version)

fail() { echo "${0##*/}: $*" >&2; exit 1; }

# dialogue_case <name> <stdin|stdout|stderr|status>: a part of a case of the table, as the dev
# build wrote it (run the README's test command first).
dialogue_case() {
    local file=build/dev/tests/dialogue/$1/$2
    [[ -e $file ]] || fail "no $file: build the dev preset first"
    cat "$file"
}

# release_files <preset>: the files a package workflow released, as its SHA256SUMS lists them,
# then SHA256SUMS itself.
release_files() {
    local sums=build/$1/SHA256SUMS
    [[ -e $sums ]] || fail "no $sums: run the $1 workflow first"
    sed -n 's/^[0-9a-f]\{64\} [ *]//p' "$sums"
    echo SHA256SUMS
}

# readme_block <marker>: the lines of the README's code block that follows <!-- marker -->.
readme_block() {
    awk -v marker="<!-- $1 -->" '$0 == marker {found = 1; next} found && /^```/ {if (open) exit; open = 1; next} open {print}' README.md
}
