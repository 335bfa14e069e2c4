# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
"""Rewrites a .tar.gz or .zip with its members sorted by name, each member as it was:
the same bytes, mode, owner and time. cpack lists the members in the order the build
folder lists its files, which differs from one filesystem to another; sorted, the
archive is the same wherever it is built. A folder that cpack recorded once for each
component that puts files in it is kept once; a file recorded twice is an error.

    python3 sort_archive.py <archive.tar.gz | archive.zip>...
"""
import gzip
import io
import os
import sys
import tarfile
import zipfile


def by_name(name):
    """A folder sorts by its name without the slash that a zip gives it."""
    return name.rstrip("/")


def once(members, path):
    """Sorted members with each folder once; the first of each name is kept."""
    kept = []
    for member, data in members:
        if kept and kept[-1][0].name == member.name:
            if not (member.isdir() and kept[-1][0].isdir()):
                sys.exit(f"sort_archive.py: {path} holds {member.name} twice")
            continue
        kept.append((member, data))
    return kept


def sort_tar(path):
    with tarfile.open(path, "r:gz") as old:
        members = [(m, old.extractfile(m).read() if m.isfile() else None) for m in old.getmembers()]
    pax = any(m.pax_headers for m, _ in members)
    members.sort(key=lambda item: by_name(item[0].name))
    members = once(members, path)
    tar = io.BytesIO()
    with tarfile.open(fileobj=tar, mode="w", format=tarfile.PAX_FORMAT if pax else tarfile.USTAR_FORMAT) as new:
        for member, data in members:
            new.addfile(member, io.BytesIO(data) if data is not None else None)
    # No name and no time in the gzip header.
    with open(path + ".sorted", "wb") as out, gzip.GzipFile(filename="", mode="wb", fileobj=out, mtime=0) as packed:
        packed.write(tar.getvalue())


def sort_zip(path):
    with zipfile.ZipFile(path) as old:
        members = [(info, old.read(info)) for info in old.infolist()]
    members.sort(key=lambda item: by_name(item[0].filename))
    with zipfile.ZipFile(path + ".sorted", "w") as new:
        for info, data in members:
            new.writestr(info, data, compress_type=info.compress_type)


for archive in sys.argv[1:]:
    if archive.endswith(".tar.gz"):
        sort_tar(archive)
    elif archive.endswith(".zip"):
        sort_zip(archive)
    else:
        sys.exit(f"sort_archive.py: {archive} is neither a .tar.gz nor a .zip")
    os.replace(archive + ".sorted", archive)
