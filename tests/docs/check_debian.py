# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
"""debian/ agrees with the project, read with Debian's own parsers (python3-debian).

debian/changelog's newest entry is of puteri2's version in Debian's spelling (x.y.z-dev as
x.y.z~dev), or a repack of it (+ds, +dfsg1), with any epoch and Debian revision, UNRELEASED while
the version is; debian/copyright, in any valid arrangement, gives Files: * LICENSE's holders and
text as Expat's. The check first meets its tables of versions and of copyright files.
  check_debian.py <source folder> <puteri2 version>
"""
import re
import sys

from debian import copyright as dep5
from debian.changelog import Changelog
from debian.debian_support import Version

# A repack keeps the upstream version, and says so in a suffix (Developer's Reference, 6.7.8.2).
REPACK = r"(\+(ds|dfsg|repack)[0-9]*)?"


def entry_problem(changelog, version):
    """What is wrong with the newest entry of <changelog> for puteri2 <version>, or ''."""
    upstream = version.replace("-", "~")
    try:
        entry = Changelog(changelog, max_blocks=1, strict=True)
        debian_version = entry.version
    except ValueError as error:
        return f"is no Debian changelog entry: {error}"
    if entry.package != "puteri2":
        return f"is one of {entry.package}, not puteri2"
    if not debian_version.debian_revision:
        return f"({debian_version}) has no Debian revision: it is a native package's"
    if not re.fullmatch(re.escape(upstream) + REPACK, debian_version.upstream_version):
        return f"({debian_version}) is not one of puteri2 {version} ({upstream}, or a repack such as {upstream}+ds)"
    if version.endswith("-dev") and entry.distributions != "UNRELEASED":
        return f"({debian_version}) is released in {entry.distributions}, but {version} is not: it is UNRELEASED"
    return ""


def copyright_problem(text, holders, licence):
    """What is wrong with the copyright file <text> for LICENSE's <holders> and <licence>, or ''."""
    try:
        copyright = dep5.Copyright(text.splitlines(keepends=True), strict=True)
    except (dep5.Error, ValueError) as error:
        return f"is no machine-readable copyright file: {error}"
    everything = [p for p in copyright.all_files_paragraphs() if p.files == ("*",)]
    if not everything:
        return "has no Files: * paragraph"
    files = everything[0]
    if files.license.synopsis != "Expat":
        return f"gives Files: * the licence {files.license.synopsis}, not Expat"
    given = [line.strip() for line in (files.copyright or "").splitlines() if line.strip()]
    if given != [holders]:
        return f"gives Files: * the holders {given}, not LICENSE's [{holders!r}]"
    texts = [files.license.text] + [p.license.text for p in copyright.all_license_paragraphs()
                                    if p.license.synopsis == "Expat"]
    texts = [t for t in texts if t]
    if not texts:
        return "gives Expat's text nowhere"
    # Words, not lines: the text may be wrapped anew.
    if texts[0].split() != licence.split():
        return "gives Expat a text other than LICENSE's"
    return ""


def deb822(text):
    """A field's value as a DEP-5 file writes it: each line indented, '.' for an empty one."""
    return "\n".join(" " + line if line else " ." for line in text.splitlines())


# The project's version, the entry's version and distribution, and the verdict.
VERSIONS = """
    2.0.0     2.0.0-0upstream1        unstable           pass  the project's own, below the archive's
    2.0.0     2.0.0-1                 unstable           pass
    2.0.0     2.0.0-2                 unstable           pass
    2.0.0     2.0.0-1.1               unstable           pass  a non-maintainer upload
    2.0.0     2.0.0-1+b1              unstable           pass  a binary-only one
    2.0.0     2.0.0-1~bpo12+1         bookworm-backports pass
    2.0.0     2.0.0-1+deb13u1         trixie             pass  a stable update
    2.0.0     1:2.0.0-1               unstable           pass
    2.0.0     3:2.0.0+ds-2            unstable           pass  another epoch, and a repack
    2.0.0     2.0.0+ds-1              unstable           pass  a repack
    2.0.0     2.0.0+dfsg1-1           unstable           pass
    2.0.0     2.0.0+repack-1          unstable           pass
    2.0.0     2.0.0-1                 UNRELEASED         pass  a released version, not yet uploaded
    2.1.0-dev 2.1.0~dev-0upstream1    UNRELEASED         pass
    2.1.0-dev 2.1.0~dev+ds-0upstream1 UNRELEASED         pass
    2.1.0-dev 2.1.0~dev-1             unstable           fail  an unreleased version released
    2.1.0-dev 2.1.0~dev+ds-1          unstable           fail
    2.1.0-dev 2.1.0-0upstream1        UNRELEASED         fail  a released version, too early
    2.1.0-dev 2.1.0-dev-0             UNRELEASED         fail  SemVer's spelling sorts above 2.1.0-1
    2.0.0     2.0.0~dev-0             UNRELEASED         fail
    2.0.0     2.0.1-1                 unstable           fail  another upstream version
    2.0.0     2.0.1+ds-1              unstable           fail
    2.0.0     2.0.0.1-1               unstable           fail
    2.0.0     2.0.0+git20270104-1     unstable           fail  a snapshot is another version
    2.0.0     2.0.0                   unstable           fail  no revision: a native package
    2.0.0     2.0.0-1_1               unstable           fail  no Debian version
"""
# Ascending, as dpkg sorts them: each release above its ~dev builds, the archive's above the project's.
ORDER = "2.1.0~dev-0upstream1 2.1.0~dev+ds-0upstream1 2.1.0-0upstream1 2.1.0-1 2.1.0+ds-0upstream1 2.1.0+ds-1"

HEADER = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\nUpstream-Name: puteri2\n"
GPL = "License: GPL-2+\n On Debian systems, the GPL 2 is in /usr/share/common-licenses/GPL-2.\n"
# What a copyright file gives, {holders} and {text} LICENSE's, and the verdict.
COPYRIGHTS = [
    ("Expat's text in Files: *", "pass",
     "Files: *\nCopyright: {holders}\nLicense: Expat\n{text}\n"),
    ("a stand-alone License: Expat paragraph", "pass",
     "Files: *\nCopyright: {holders}\nLicense: Expat\n\nLicense: Expat\n{text}\n"),
    ("an added Files: debian/* paragraph", "pass",
     "Files: *\nCopyright: {holders}\nLicense: Expat\n\n"
     "Files: debian/*\nCopyright: 2027 A Debian maintainer\nLicense: GPL-2+\n\n"
     "License: Expat\n{text}\n\n" + GPL),
    ("Files: * under another licence", "fail",
     "Files: *\nCopyright: {holders}\n" + GPL),
    ("Files: * with other holders", "fail",
     "Files: *\nCopyright: 2026 Someone else\nLicense: Expat\n{text}\n"),
    ("Files: * with one holder more", "fail",
     "Files: *\nCopyright: {holders}\n 2027 Someone else\nLicense: Expat\n{text}\n"),
    ("Expat's text without its last sentence", "fail",
     "Files: *\nCopyright: {holders}\nLicense: Expat\n{short}\n"),
    ("no Files: * paragraph", "fail",
     "Files: *.cpp\nCopyright: {holders}\nLicense: Expat\n{text}\n"),
    ("License: Expat, its text nowhere", "fail",
     "Files: *\nCopyright: {holders}\nLicense: Expat\n"),
]


def entry(version, distribution):
    return (f"puteri2 ({version}) {distribution}; urgency=medium\n\n  * A change.\n\n"
            " -- puteri2 maintainers <puteri2@users.noreply.invalid>  Mon, 04 Jan 2027 16:45:00 +0000\n")


def main(root, version):
    report = []
    for row in VERSIONS.strip().splitlines():
        project, debian_version, distribution, expected = row.split()[:4]
        problem = entry_problem(entry(debian_version, distribution), project)
        if bool(problem) != (expected == "fail"):
            report.append(f"the check gives {problem or 'no problem'!r} for the table's {row.strip()!r}")
    versions = [Version(v) for v in ORDER.split()]
    if versions != sorted(versions):
        report.append(f"dpkg's order is not the table's {ORDER!r}")

    with open(f"{root}/LICENSE", encoding="utf-8") as file:
        licence = file.read()
    match = re.fullmatch(r"MIT License\n\nCopyright \(c\) ([^\n]+)\n\n(.*?)\n*", licence, re.DOTALL)
    if not match:
        report.append("LICENSE is not the MIT licence with one copyright line")
    else:
        holders, text = match.groups()
        short = text[:text.rindex("\n\n")]
        for what, expected, template in COPYRIGHTS:
            fixture = HEADER + "\n" + template.format(holders=holders, text=deb822(text), short=deb822(short))
            problem = copyright_problem(fixture, holders, text)
            if bool(problem) != (expected == "fail"):
                report.append(f"the check gives {problem or 'no problem'!r} for the table's {what!r}")

        with open(f"{root}/debian/copyright", encoding="utf-8") as file:
            problem = copyright_problem(file.read(), holders, text)
        if problem:
            report.append(f"debian/copyright {problem}")
    with open(f"{root}/debian/changelog", encoding="utf-8") as file:
        problem = entry_problem(file.read(), version)
    if problem:
        report.append(f"debian/changelog's newest entry {problem}")

    if report:
        sys.exit("\n".join(report))
    print(f"debian/ agrees with version {version} and LICENSE; so do {len(VERSIONS.strip().splitlines())} "
          f"versions and {len(COPYRIGHTS)} copyright files of the tables")


if __name__ == "__main__":
    main(*sys.argv[1:])
