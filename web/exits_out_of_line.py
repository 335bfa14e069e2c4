#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
"""Gives each exit of a chain of tests a block of its own, after the chain.

Clang compiles the unrolled doubling (main.cpp) to a chain of conditional branches out of
one block, each preceded by the constant the doubling has reached:

    (local.set $k (i32.const 4)) (br_if $done (...)) (local.set $k (i32.const 8)) ...

Firefox's optimising compiler has to set each constant on its branch's way out, and laid
out as it does that, the chain runs at about half the native speed: going on to the next
test costs something at every step (bench/README.md has the figures). This script
rewrites each chain so that the branches leave to blocks placed after the chain, each of
which sets the constants and then branches where the original branch went:

    (block $j (block $e2 (block $e1 (br_if $e1 (...)) (br_if $e2 (...)) <constants> (br $j))
        <constants at exit 1> (br $done)) <constants at exit 2> (br $done)) ...

The module does the same as before, step for step; only the layout changes. A chain is a run
of local.set of constants and br_if with no value whose conditions neither read those
locals nor have any effect. The module is rewritten in place, through its text, with
Binaryen's wasm-dis and wasm-as. The script fails when it finds no chain to rewrite, so that
a change in what Clang emits cannot go unnoticed.

    exits_out_of_line.py <wasm-dis> <wasm-as> <module.wasm>
    exits_out_of_line.py --check <wasm-dis> <module.wasm>   fails if a chain is left
"""
import os
import re
import subprocess
import sys
import tempfile

# A chain shorter than this is not worth a block for each exit.
MIN_EXITS = 8
# What a condition may hold: reads of locals, constants and arithmetic, nothing else.
PURE = re.compile(r"^(local\.get|i(32|64)\.(const|eq|ne|eqz|[lg][te]_[su]|add|sub|mul|and|or|xor|shl|shr_[su]))$")


def parse(text):
    """The module's s-expressions as nested lists; atoms and strings as they stand."""
    tokens = re.findall(r'"(?:[^"\\]|\\.)*"|[()]|[^\s()"]+', text)
    stack = [[]]
    for token in tokens:
        if token == "(":
            stack.append([])
        elif token == ")":
            done = stack.pop()
            stack[-1].append(done)
        else:
            stack[-1].append(token)
    if len(stack) != 1:
        sys.exit("exits_out_of_line.py: unbalanced parentheses")
    return stack[0]


def show(node):
    return "(" + " ".join(show(item) for item in node) + ")" if isinstance(node, list) else node


def constant_set(item):
    """(local.set $x (i32.const C)) as ($x, the constant), or None."""
    if (isinstance(item, list) and len(item) == 3 and item[0] == "local.set" and isinstance(item[2], list)
            and len(item[2]) == 2 and item[2][0] in ("i32.const", "i64.const")):
        return item[1], item[2]
    return None


def reads(node):
    """The locals a pure expression reads, or None when it is not pure."""
    if not isinstance(node, list) or not node or not PURE.match(node[0]):
        return None
    found = {node[1]} if node[0] == "local.get" else set()
    for operand in node[1:]:
        if isinstance(operand, list):
            inner = reads(operand)
            if inner is None:
                return None
            found |= inner
    return found


def is_exit(item):
    return isinstance(item, list) and len(item) == 3 and item[0] == "br_if" and reads(item[2]) is not None


class Rewriter:
    def __init__(self, text):
        self.used = set(re.findall(r"\$[^\s()]+", text))
        self.chains = 0

    def label(self, stem):
        number = 0
        while f"${stem}{number}" in self.used:
            number += 1
        self.used.add(f"${stem}{number}")
        return f"${stem}{number}"

    def chain_end(self, body, start):
        """Where the chain that starts at body[start] ends, and its number of exits that
        carry constants out."""
        end, exits, written = start, 0, set()
        while end < len(body):
            item = body[end]
            if constant_set(item):
                written.add(item[1])
            elif is_exit(item) and not (reads(item[2]) & written):
                exits += 1 if written else 0
            else:
                break
            end += 1
        # A chain ends at its last exit: constants set after it stay where they are.
        while end > start and not is_exit(body[end - 1]):
            end -= 1
        return end, exits

    def rewrite_chain(self, chain):
        state, exits = {}, []
        for item in chain:
            if constant_set(item):
                state[item[1]] = item[2]
            else:
                exits.append((item[1], item[2], dict(state)))
        sets = lambda values: [["local.set", name, value] for name, value in values.items()]
        join = self.label("join")
        labels = [self.label("exit") for _ in exits]
        block = ["block", labels[0]] + [["br_if", labels[n], condition] for n, (_, condition, _) in enumerate(exits)]
        block += sets(state) + [["br", join]]
        for n, (target, _, values) in enumerate(exits):
            outer = labels[n + 1] if n + 1 < len(exits) else join
            block = ["block", outer, block] + sets(values) + [["br", target]]
        return block

    def walk(self, node):
        if not isinstance(node, list):
            return node
        node = [self.walk(item) for item in node]
        if not node or node[0] not in ("block", "loop", "then", "else", "func"):
            return node
        out, position = [], 0
        while position < len(node):
            end, exits = self.chain_end(node, position) if position > 0 else (position, 0)
            if exits >= MIN_EXITS:
                out.append(self.rewrite_chain(node[position:end]))
                self.chains += 1
                position = end
            else:
                out.append(node[position])
                position += 1
        return out


def main():
    check = sys.argv[1:2] == ["--check"]
    arguments = sys.argv[2:] if check else sys.argv[1:]
    if len(arguments) != (2 if check else 3):
        sys.exit("usage: exits_out_of_line.py <wasm-dis> <wasm-as> <module.wasm>\n"
                 "       exits_out_of_line.py --check <wasm-dis> <module.wasm>")
    wasm_dis, path = arguments[0], arguments[-1]
    text = subprocess.run([wasm_dis, path], check=True, capture_output=True, text=True, encoding="utf-8").stdout
    rewriter = Rewriter(text)
    module = [rewriter.walk(node) for node in parse(text)]
    if check:
        if rewriter.chains:
            sys.exit(f"exits_out_of_line.py: {path} still has {rewriter.chains} chain(s) of tests to lay out")
        print(f"{path}: every chain of tests laid out")
        return
    if rewriter.chains == 0:
        sys.exit(f"exits_out_of_line.py: no chain of tests in {path}; has the scan's code changed?")
    wasm_as = arguments[1]
    with tempfile.TemporaryDirectory() as folder:
        rewritten = os.path.join(folder, "module.wat")
        with open(rewritten, "w", encoding="utf-8") as out:
            out.write("\n".join(show(node) for node in module) + "\n")
        subprocess.run([wasm_as, rewritten, "-o", path], check=True)


main()
