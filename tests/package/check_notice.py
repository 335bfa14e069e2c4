#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
"""A notice against what the build read, on its own (it shares only packaging/components.py, the data):
headers from Ninja's record, archive members and objects from the link's trace. Every file read is covered
by a paragraph of the notice, and every library linked by the paragraphs of its sources; every paragraph
covers something read or linked and stands as its copyright file writes it; each licence text named is there
once and no other; no package archive's host; nothing under the LGPL, and of glibc only its start files.
  check_notice.py --trace <trace> --source-dir <dir> --build-dir <dir> [--ninja <ninja>] [--page] <notice> <object>...
"""
import argparse, html, os, re, subprocess, sys, warnings
from debian.copyright import Copyright

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging"))
from components import COMPONENTS  # noqa: E402

COMMON = "/usr/share/common-licenses/"
RULE = "\n" + "-" * 72 + "\n"
parser = argparse.ArgumentParser()
for option in "trace", "source-dir", "build-dir":
    parser.add_argument("--" + option, required=True)
parser.add_argument("--ninja")
parser.add_argument("--page", action="store_true")
parser.add_argument("notice")
parser.add_argument("objects", nargs="+")
args = parser.parse_args()
trees = tuple(os.path.realpath(d) + "/" for d in (args.source_dir, args.build_dir))
faults = []

# What the build read from outside its trees: Ninja's record of the headers, the trace's linked files.
if args.ninja:
    deps = subprocess.run([args.ninja, "-C", args.build_dir, "-t", "deps",
                           *[os.path.relpath(o, args.build_dir) for o in args.objects]],
                          capture_output=True, text=True, check=True).stdout
    if "deps not found" in deps:
        sys.exit(f"Ninja has no record of the headers the compiles read:\n{deps}")
else:
    deps = "".join(open(o + ".headers").read() for o in args.objects if os.path.exists(o + ".headers"))
headers = {os.path.realpath(w) for w in re.findall(r"[^\s\\]+", deps) if w.startswith("/") and not w.endswith(":")}
linked = set()
for line in open(args.trace).read().splitlines():
    if m := re.fullmatch(r"\((/.+\.a)\)(.+)|(/.+\.a)\((.+)\)|(/.+\.(?:o|obj))", line):
        linked.add((os.path.realpath(m[1] or m[3] or m[5]), m[2] or m[4]))
headers = {h for h in headers if not h.startswith(trees)}
linked = {(a, m) for a, m in linked if not a.startswith(trees)}
paths = sorted(headers | {a for a, _ in linked})
owners = subprocess.run(["dpkg-query", "--search", *paths], capture_output=True, text=True).stdout
package_of = {m[2]: m[1] for m in re.finditer(r"^([^:, ]+(?::\S+?)?)(?:, [^,]+)*: (/\S+)$", owners, re.M)}

# The notice, in sections: the opening, one a component (heading, packages, blocks), one a licence text.
notice = open(args.notice, encoding="utf-8").read()
if args.page:
    if not (m := re.search(r'<pre [^>]*id="notice">([^<]*)</pre>', notice)):
        sys.exit(f"{args.notice} has no element #notice")
    notice = html.unescape(m[1])
notice = notice.replace("\r\n", "\n")
sections = notice.split(RULE)[1:]
texts = [s.split("\n", 2) for s in sections if s.startswith("Licence text: ")]
given = [t[0].removeprefix("Licence text: ") for t in texts]
parts = {}
for section in sections:
    if m := re.fullmatch(r"([^\n]+)\.\nRead from the Debian packages:\n((?:  [^\n]+\n)+)\n?(.*)", section, re.S):
        parts[m[1]] = (m[2], m[3].rstrip("\n"))
if m := re.search(r"[a-z.-]*(snapshot|deb|ftp|security|archive)\.debian\.org.*", notice):
    faults.append(f"no package archive's host: {m[0]}")

# Each component read against its section.
named, needed, own = [], set(), {}
source_of = {p: subprocess.run(["dpkg-query", "--show", "--showformat=${source:Package}", p],
                               capture_output=True, text=True, check=True).stdout for p in set(package_of.values())}
for path in paths:
    if path not in package_of:
        faults.append(f"a Debian package that holds {path}, which the build read")
    elif not any(re.fullmatch(key, source_of[package_of[path]]) for key in COMPONENTS):
        faults.append(f"a component in components.py for {path}, of {source_of[package_of[path]]}")
for key, component in COMPONENTS.items():
    read = {p for p in paths if p in package_of and re.fullmatch(key, source_of[package_of[p]])}
    if not read:
        continue
    if component["name"] not in parts:
        faults.append(f"a section for {component['name']}")
        continue
    lines, body = parts.pop(component["name"])
    packages = {package_of[p] for p in read}
    for package in packages:
        if f"  {package}, version " not in lines:
            faults.append(f"the line of the package read: {package}")
    copyrights = {open(f"/usr/share/doc/{p.split(':')[0]}/copyright").read() for p in packages}
    if component.get("start_files"):
        for archive, member in linked:
            if archive in read and os.path.basename(archive) not in component["start_files"]:
                faults.append(f"of a library linked dynamically, only its start files: the link took {archive}")
        if body:
            faults.append(f"no paragraph of a library linked dynamically: {body[:60]!r}")
        continue
    if component.get("gcc"):
        if not body or not any(body in t for t in copyrights) or "/usr/share/common-licenses/GPL" not in body:
            faults.append(f"GCC's statement of its licence, as its copyright file writes it: {body[:60]!r}")
        needed.add("GCC-exception")
        own["GCC-exception"] = "".join(copyrights)
        continue
    blocks = body.split("\n\n")
    expected, standalone = set(), {}
    for block in blocks:
        if not any(block in t for t in copyrights):
            faults.append(f"the paragraph as its copyright file writes it: {block.splitlines()[0]}")
    for text in copyrights:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            c = Copyright(text.splitlines(True), strict=False)
        standalone.update({p.license.synopsis: p.dump().rstrip("\n") for p in c.all_license_paragraphs()})
        sources = [re.sub(rx, to, h, 1) for h in headers & read
                   for rx, tos in component.get("headers", {}).items() if re.match(rx, h) for to in tos]
        for archive in {a for a, m in linked if a in read}:
            library = [lib for lib in component.get("libraries", []) if re.fullmatch(lib[0], os.path.basename(archive))]
            if not library:
                faults.append(f"a library in components.py for {archive}")
                continue
            _, folders, leave = library[0]
            sources += [f + "*" for f in folders] + [g for p in c.all_files_paragraphs() for g in p.files
                                                     if g.startswith(tuple(folders)) and not (leave and re.match(leave, g))]
        for source in sources:
            paragraph = c.find_files_paragraph(source)
            if paragraph is None:
                faults.append(f"a paragraph of its copyright file that covers {source}")
            elif (block := paragraph.dump().rstrip("\n")) not in blocks and block not in expected:
                faults.append(f"the paragraph \"{block.splitlines()[0]}\", which covers {source}")
            expected.add(paragraph and paragraph.dump().rstrip("\n"))
    # Files paragraphs first: a stand-alone licence is there for one of them that names it without its text.
    for block in sorted(blocks, key=lambda b: not b.startswith("Files:")):
        if block.startswith("Files:") and block not in expected:
            faults.append(f"no paragraph that covers nothing read or linked: {block.splitlines()[0]}")
        if m := re.search(r"^License: (.+)(\n[ \t])?", block, re.M):
            if "LGPL" in m[1]:
                faults.append(f"nothing under the LGPL: {block.splitlines()[0]}")
            if block.startswith("License:") and m[1] not in named:
                faults.append(f"no stand-alone licence that no paragraph names: {m[1]}")
            elif block.startswith("Files:") and not m[2]:
                for name in re.split(r" and | or |, ", re.sub(r" with \S+ exception", "", m[1])):
                    named.append(name)
                    if name not in standalone:
                        needed.add(name.rstrip("+"))
                    elif standalone[name] not in blocks:
                        faults.append(f"the stand-alone paragraph of {name}")
for name in parts:
    faults.append(f"no section of a component the build did not read: {name}")

# The licence texts: those named or pointed to, each once, as common-licenses or GCC's file holds them.
needed |= {os.path.basename(os.path.realpath(p)) for p in re.findall(COMMON + r"[A-Za-z0-9.+-]*[A-Za-z0-9+]", notice)
           if os.path.exists(p)}
for name, body in [(t[0].removeprefix("Licence text: "), t[2] if len(t) > 2 else "") for t in texts]:
    whole = own.get(name) or (open(COMMON + name).read() if os.path.exists(COMMON + name) else "")
    if given.count(name) != 1 or name not in needed or not body.strip() or body.strip() not in whole:
        faults.append(f"the text of {name} once, as written, if anything read names it ({given.count(name)} times)")
    if name.startswith("LGPL"):
        faults.append(f"nothing under the LGPL: the text of {name}")
faults += [f"the text of {name}, which a paragraph names" for name in sorted(needed - set(given))]

if faults:
    sys.exit(f"{args.notice} is wrong for what the build read ({args.trace}, Ninja's record of the headers),"
             " or the build took code under the LGPL. It lacks:\n  " + "\n  ".join(dict.fromkeys(faults)))
print(f"{args.notice} gives the notices of every package the build read; licence texts {', '.join(given)}")
