// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// What the page's tests and the Worker's share: a failed expectation, shown with the edges
// of long texts, the program's texts as tests/texts.txt gives them, and the table's cases.
import { readFileSync } from "node:fs";
import { join } from "node:path";

export class Failure extends Error {}

export const visible = text =>
    JSON.stringify(text.length > 120 ? `${text.slice(0, 60)}...${text.slice(-60)}` : text);

export function expect(what, actual, expected) {
    if (actual !== expected) {
        throw new Failure(`${what}: expected ${visible(String(expected))}, got ${visible(String(actual))}`);
    }
}

// The program's texts by name (said.prompt_a, said.header, ...), read from tests/texts.txt
// by the rule at its head; a name the file lacks fails when it is asked for. In a message,
// %c stands for the bound's letter (about).
const textsFile = new URL("../texts.txt", import.meta.url).pathname;
const texts = new Map(readFileSync(textsFile, "latin1").split("\n").map((line, index, lines) => {
    if (index === lines.length - 1 && line === "") return null;  // after the last line break
    const entry = /^([a-z_]+) +"([^"]*)"$/.exec(line);
    if (!/^[ -~]*$/.test(line) || (line !== "" && !line.startsWith("#") && entry === null)) {
        throw new Error(`${textsFile}:${index + 1}: malformed line (the rule is at the head of the file)`);
    }
    return entry?.slice(1);
}).filter(Boolean));
export const said = new Proxy({}, {
    get(_, name) {
        if (typeof name !== "string") return undefined;  // what node itself may look up
        if (!texts.has(name)) throw new Error(`${textsFile} has no text named ${String(name)}`);
        return texts.get(name);
    },
});
export const about = (message, letter) => message.replace("%c", letter);

// A case of the table of dialogue cases, as the build wrote it into <cases folder>/<name>:
// its stdin, stdout, stderr and status files, read as bytes.
export const dialogueCase = (casesFolder, name) => Object.fromEntries(["stdin", "stdout", "stderr", "status"]
    .map(part => [part, readFileSync(join(casesFolder, name, part), "latin1")]));
