// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// What the page's tests and the Worker's share: a failed expectation, shown with the edges
// of long texts; what the tests share with every other (the program's texts, the time
// limits and the skip status); and the table's cases.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { exit } from "node:process";

export class Failure extends Error {}

export const visible = text =>
    JSON.stringify(text.length > 120 ? `${text.slice(0, 60)}...${text.slice(-60)}` : text);

export function expect(what, actual, expected) {
    if (actual !== expected) {
        throw new Failure(`${what}: expected ${visible(String(expected))}, got ${visible(String(actual))}`);
    }
}

// What tests/texts.cmake wrote from tests/texts.txt and tests/limits.cmake into <tests build
// folder>/shared/shared.json, by name (shared.prompt_a, shared.limit_run, ...); a name it
// lacks fails when it is asked for. In a message, %c stands for the bound's letter (about).
export function sharedWith(testsFolder) {
    const file = join(testsFolder, "shared", "shared.json");
    const values = JSON.parse(readFileSync(file, "utf8"));
    return new Proxy(values, {
        get(_, name) {
            if (typeof name !== "string") return undefined;  // what node itself may look up
            if (!Object.hasOwn(values, name)) throw new Error(`${file} has nothing named ${name}`);
            return values[name];
        },
    });
}
export const about = (message, letter) => message.replace("%c", letter);

// A test that cannot run here says why and exits with the status CTest counts as skipped.
export function skip(shared, why) {
    console.log(`SKIP: ${why}`);
    exit(shared.skip_status);
}

// A case of the table of dialogue cases, as the build wrote it into <cases folder>/<name>:
// its inputs (stdin, or one stdin.<byte> for each byte of a case of bytes) as bytes, the
// stdout, stderr and status it expects, read as bytes, whether its standard output is a
// file, and whether it scans the widest intervals (its reference run's input).
export function dialogueCase(casesFolder, name) {
    const dir = join(casesFolder, name);
    const read = part => readFileSync(join(dir, part), "latin1");
    const inputs = readdirSync(dir).filter(file => /^stdin(\.\d+)?$/.test(file)).map(read);
    return { name, inputs, stdin: inputs[0], stdout: read("stdout"), stderr: read("stderr"),
             status: Number(read("status")), stdoutIsAFile: existsSync(join(dir, "stdout-is-a-file")),
             reference: existsSync(join(dir, "reference")) ? read("reference") : null };
}

export const dialogueCases = casesFolder => readdirSync(casesFolder).sort().map(name => dialogueCase(casesFolder, name));
