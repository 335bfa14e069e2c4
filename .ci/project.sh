# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# What the CI scripts know of the project, from the one place each is written: sourced by
# them from the project's root.
#
#   $version                the version, x.y.z or x.y.z-dev until released: CHANGELOG.md's
#   $debian_version         the Debian package's, from debian/changelog (docs.debian holds it
#                           to $version): x.y.z-<revision> or x.y.z~dev-<revision>
#   dialogue_case <name> <part>  a case's stdin, stdout, stderr or status, from the table
#   release_files <preset>  the files a package workflow made, from its SHA256SUMS
#   readme_block <marker>   the README's code block that follows <!-- marker -->

version=$(cmake -P cmake/Changelog.cmake)
debian_version=$(dpkg-parsechangelog --file debian/changelog --show-field Version)

# dialogue_case <name> <stdin|stdout|stderr|status>: a part of a case of the table of
# dialogue cases, as the dev build wrote it (run the README's test command first).
dialogue_case() {
    local file=build/dev/tests/dialogue/$1/$2
    [[ -e $file ]] || { echo "no $file: build the dev preset first" >&2; exit 1; }
    cat "$file"
}

# release_files <preset> [<build folder>]: the files a package workflow released, as CMake
# listed them in its SHA256SUMS, then SHA256SUMS itself. The folder defaults to build/<preset>.
release_files() {
    local sums=${2:-build/$1}/SHA256SUMS
    [[ -e $sums ]] || { echo "no $sums: run the $1 workflow first" >&2; exit 1; }
    sed -n 's/^[0-9a-f]\{64\} [ *]//p' "$sums"
    echo SHA256SUMS
}

# readme_block <marker>: the lines of the README's code block that follows the line
# <!-- marker -->, the commands CI runs as the README gives them.
readme_block() {
    awk -v marker="<!-- $1 -->" '$0 == marker {found = 1; next} found && /^```/ {if (open) exit; open = 1; next} open {print}' README.md
}
