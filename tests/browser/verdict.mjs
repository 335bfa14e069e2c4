// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// What the page's tests and the Worker's share: a failed expectation, shown with the edges
// of long texts, and the program's texts as tests/texts.txt gives them.
import { readFileSync } from "node:fs";

export class Failure extends Error {}

export const visible = text =>
    JSON.stringify(text.length > 120 ? `${text.slice(0, 60)}...${text.slice(-60)}` : text);

export function expect(what, actual, expected) {
    if (actual !== expected) {
        throw new Failure(`${what}: expected ${visible(String(expected))}, got ${visible(String(actual))}`);
    }
}

// The program's texts by name (said.prompt_a, said.header, ...); in a message, %c stands
// for the bound's letter (about).
export const said = Object.fromEntries(readFileSync(new URL("../texts.txt", import.meta.url), "latin1").split("\n")
    .map(line => /^([a-z_]+) +"(.*)"$/.exec(line)).filter(Boolean).map(([, name, text]) => [name, text]));
export const about = (message, letter) => message.replace("%c", letter);
