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

// The program's texts by name (said.prompt_a, said.header, ...), as tests/texts.cmake
// wrote them from tests/texts.txt into <tests build folder>/texts/texts.json; a name they
// lack fails when it is asked for. In a message, %c stands for the bound's letter (about).
export function programTexts(testsFolder) {
    const file = join(testsFolder, "texts", "texts.json");
    const texts = JSON.parse(readFileSync(file, "utf8"));
    return new Proxy(texts, {
        get(_, name) {
            if (typeof name !== "string") return undefined;  // what node itself may look up
            if (!Object.hasOwn(texts, name)) throw new Error(`${file} has no text named ${name}`);
            return texts[name];
        },
    });
}
export const about = (message, letter) => message.replace("%c", letter);

// A case of the table of dialogue cases, as the build wrote it into <cases folder>/<name>:
// its stdin, stdout, stderr and status files, read as bytes.
export const dialogueCase = (casesFolder, name) => Object.fromEntries(["stdin", "stdout", "stderr", "status"]
    .map(part => [part, readFileSync(join(casesFolder, name, part), "latin1")]));
