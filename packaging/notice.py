#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
"""The notice of others' code a program carries: for each component (components.py) its Debian packages
that the build read and what their copyright file says of the headers read and of each library linked,
taken whole; then each licence text once.
  notice.py --trace <link's --trace> --source-dir <dir> --build-dir <dir> --output <notice> --title <line>
    [--licence <file>] [--crlf] <object>...   (each object's headers in <object>.headers, Recorder.cmake's)
"""
import argparse, os, platform, re, subprocess, sys, warnings
from debian.copyright import Copyright
from components import COMPONENTS

COMMON = "/usr/share/common-licenses/"
RULE = "-" * 72


def fail(message):
    sys.exit(f"notice.py: {message}")


def outside(path, dirs):
    """The file's real path, or None for one in the source or build tree."""
    path = os.path.realpath(path)
    return None if any(path.startswith(d + os.sep) for d in dirs) else path


def files_read(trace, objects, dirs):
    """The headers and the linked (archive, member) pairs from outside the trees; GNU ld's "(archive)member"
    read as lld's "archive(member)", an archive named alone only opened."""
    headers, linked = {}, {}
    for obj in objects:
        if os.path.exists(obj + ".headers"):
            for word in re.findall(r"[^\s\\]+", open(obj + ".headers").read()):
                if word.startswith("/") and not word.endswith(":") and (path := outside(word, dirs)):
                    headers[path] = None
    for line in open(trace).read().splitlines():
        m = re.fullmatch(r"\((/[^()]+\.a)\)([^()]+)|(/[^()]+\.a)\(([^()]+)\)|(/[^()]+\.(?:o|obj))", line)
        if m and (path := outside(m[1] or m[3] or m[5], dirs)):
            linked[(path, m[2] or m[4])] = None
    if not linked:
        fail(f"{trace} names no file from outside the build: is it the link's --trace list?")
    return list(headers), list(linked)


def packages_of(paths):
    """Each path's Debian package, from dpkg-query --search."""
    out = subprocess.run(["dpkg-query", "--search", *paths], capture_output=True, text=True).stdout
    owner = {m[2]: m[1] for m in re.finditer(r"^([^:, ]+(?::[^:, ]+)?)(?:, [^,]+)*: (/\S+)$", out, re.M)}
    for path in paths:
        if path not in owner:
            fail(f"the build read {path}, which no Debian package holds: its notices are unknown")
    return owner


def pointed(text):
    """The common-licenses texts that a text points to, by their own names (GPL is GPL-3)."""
    return [os.path.basename(os.path.realpath(p)) for p in re.findall(COMMON + r"[A-Za-z0-9.+-]*[A-Za-z0-9+]", text)
            if os.path.exists(p)]


def gcc_parts(text, path):
    """GCC's statement that it is under the GPL, to its list of the runtime libraries under the GCC
    runtime library exception (libgcc, libstdc++-v3); and that exception's text, to its last section, 2."""
    start = re.search(r"^GCC is Copyright ", text, re.M)
    listed = start and re.compile(r"^The following runtime libraries .*\n(?:.+\n)*\n((?: - .*\n|   .*\n)+)",
                                  re.M).search(text, start.start())
    if not listed or not re.search(r"- libgcc\b", listed[1]) or "- libstdc++-v3" not in listed[1]:
        fail(f"{path} has no statement \"GCC is Copyright\" followed by the list of runtime libraries under "
             "the GCC runtime library exception, libgcc and libstdc++-v3 among them")
    heading = re.search(r"^GCC RUNTIME LIBRARY EXCEPTION\n", text, re.M)
    last = heading and re.compile(r"^0\. .*\n(?:.*\n)*?^1\. .*\n(?:.*\n)*?^2\. .*\n\n(?:.+\n)+", re.M).search(
        text, heading.start())
    if not last:
        fail(f"{path} has no text of the GCC RUNTIME LIBRARY EXCEPTION with its sections 0, 1 and 2")
    return text[start.start():listed.end()].rstrip("\n"), text[heading.start():last.end()]


def covering(copyright, c, component, headers, linked):
    """The paragraphs of a machine-readable copyright file that cover the headers read and each library linked
    whole: the paragraph of any file in its folders (a probe "<folder>*") and of each pattern there."""
    paths = []
    for header in headers:
        found = [re.sub(rx, to, header, 1) for rx, tos in component.get("headers", {}).items() if re.match(rx, header)
                 for to in tos]
        if not found:
            fail(f"the build read {header}, whose source path in {copyright} components.py does not give")
        paths += found
    patterns = [g for p in c.all_files_paragraphs() for g in p.files]
    for archive, _ in linked:
        name = os.path.basename(archive)
        library = next((lib for lib in component.get("libraries", []) if re.fullmatch(lib[0], name)), None)
        if not library:
            fail(f"the build linked {archive}, of which components.py names no library's sources in {copyright}")
        _, folders, leave = library
        paths += [f + "*" for f in folders] + [g for g in patterns if g.startswith(tuple(folders))
                                                and not (leave and re.match(leave, g))]
    chosen = set()
    for path in paths:
        paragraph = c.find_files_paragraph(path)
        if paragraph is None:
            fail(f"{copyright} has no paragraph that covers {path}")
        chosen.add(id(paragraph))
    return [p for p in c.all_files_paragraphs() if id(p) in chosen]


def component_notice(component, copyright, headers, linked, texts, own):
    """The blocks of one copyright file for the files read of it; appends the licence texts they name."""
    text = open(copyright).read()
    if component.get("start_files"):
        return []
    if component.get("gcc"):
        statement, exception = gcc_parts(text, copyright)
        own["GCC-exception"] = exception
        texts += pointed(statement) + ["GCC-exception"]
        return [statement]
    if not text.startswith("Format: "):
        fail(f"{copyright} is not machine-readable, and components.py says not how to read it")
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        c = Copyright(text.splitlines(True), strict=False)
    files = covering(copyright, c, component, headers, linked)
    standalone = {p.license.synopsis: p for p in c.all_license_paragraphs()}
    chosen = {id(p) for p in files}
    for paragraph in files:
        if paragraph.license is None:
            fail(f"{copyright} gives no licence for {' '.join(paragraph.files)}")
        # A licence named without its text has it in a paragraph of its own or in common-licenses.
        for name in [] if paragraph.license.text else re.split(
                r" and | or |, ", re.sub(r" with \S+ exception", "", paragraph.license.synopsis)):
            if name in standalone:
                chosen.add(id(standalone[name]))
            elif os.path.exists(COMMON + name.rstrip("+")):
                texts.append(name.rstrip("+"))
            else:
                fail(f"{copyright} gives no text of the licence {name}")
    blocks = [p.dump().rstrip("\n") for p in c.all_paragraphs() if id(p) in chosen]
    texts += [name for block in blocks for name in pointed(block)]
    return blocks


def main():
    parser = argparse.ArgumentParser()
    for option in "trace", "source-dir", "build-dir", "output", "title":
        parser.add_argument("--" + option, required=True)
    parser.add_argument("--licence")
    parser.add_argument("--crlf", action="store_true")
    parser.add_argument("objects", nargs="*")
    args = parser.parse_args()
    headers, linked = files_read(args.trace, args.objects, [os.path.realpath(args.source_dir),
                                                              os.path.realpath(args.build_dir)])
    owner = packages_of(list(dict.fromkeys(headers + [a for a, _ in linked])))

    # Each component read, in the order read, with its packages and what was read of each copyright file.
    components, shown = {}, {}
    for kind, (path, member) in [(1, (h, None)) for h in headers] + [(2, file) for file in linked]:
        package = owner[path]
        if package not in shown:
            shown[package] = subprocess.run(
                ["dpkg-query", "--show", "--showformat=${Version}\t${source:Package}\t${source:Version}", package],
                capture_output=True, text=True, check=True).stdout.split("\t")
        version, source, source_version = shown[package]
        key = next((k for k in COMPONENTS if re.fullmatch(k, source)), None)
        if key is None:
            fail(f"the build read {path}, of Debian's source package {source}, which packaging/components.py "
                 "does not describe: its notices are unknown")
        entry = components.setdefault(key, {"lines": {}, "copyrights": {}})
        entry["lines"][f"{package}, version {version}, of Debian's source package {source}, version {source_version}"] = None
        copyright = f"/usr/share/doc/{package.split(':')[0]}/copyright"
        read = entry["copyrights"].setdefault(open(copyright).read(), (copyright, {}, {}))
        read[kind][(path, member) if kind == 2 else path] = None

    texts, own = [], {}
    notice = f"{args.title}\n"
    if args.licence:
        notice += f"\nputeri2 itself is free software under the MIT licence:\n\n{open(args.licence).read()}"
    notice += (f"\nIt holds code of others that its build read on {platform.freedesktop_os_release()['PRETTY_NAME']}."
               " A section for each part gives the Debian packages it was read from and what their copyright file"
               " says of the files read; the texts of the licences named follow, each once.\n")
    for key, entry in components.items():
        lines = "\n  ".join(entry["lines"])
        notice += f"\n{RULE}\n{COMPONENTS[key]['name']}.\nRead from the Debian packages:\n  {lines}\n"
        blocks = {}
        for copyright, headers_read, linked_read in entry["copyrights"].values():
            blocks.update(dict.fromkeys(component_notice(COMPONENTS[key], copyright, list(headers_read),
                                                         list(linked_read), texts, own)))
        notice += "".join(f"\n{block}\n" for block in blocks)
    done = []
    while texts:
        name = texts.pop(0)
        if name not in done:
            done.append(name)
            text = own.get(name) or open(COMMON + name).read()
            texts += pointed(text)
            notice += f"\n{RULE}\nLicence text: {name}\n\n{text.rstrip(chr(10))}\n"
    with open(args.output, "w", newline="\r\n" if args.crlf else "\n") as out:
        out.write(notice)


main()
