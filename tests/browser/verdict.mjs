// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// What the page's tests and the Worker's share: a failed expectation, shown with the edges
// of long texts; what the tests share with every other (the program's texts, the time
// limits and the skip status); the table's cases; and small WebAssembly modules that call
// what the program never does.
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

// Small WebAssembly modules, written out byte by byte.
const uleb = n => (n < 0x80 ? [n] : [(n & 0x7f) | 0x80, ...uleb(n >>> 7)]);
function sleb(value) {
    const bytes = [];
    let n = BigInt(value);
    for (;;) {
        const byte = Number(n & 0x7fn);
        n >>= 7n;
        if ((n === 0n && !(byte & 0x40)) || (n === -1n && byte & 0x40)) return [...bytes, byte];
        bytes.push(byte | 0x80);
    }
}
const name = text => [...uleb(text.length), ...Buffer.from(text)];
const vector = items => [...uleb(items.length), ...items.flat()];
const section = (id, bytes) => [id, ...uleb(bytes.length), ...bytes];
const I32 = 0x7f, I64 = 0x7e;
const wasm = sections => new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, ...sections.flat()]);

// A command whose _start calls the WASI function with the given arguments (params: i for
// i32, l for i64) and exits with the errno it returned.
export function callAndExit(field, params, args) {
    const types = [...params].map(p => (p === "l" ? I64 : I32));
    return wasm([
        section(1, vector([[0x60, ...vector(types), ...vector([I32])], [0x60, ...vector([I32]), 0x00], [0x60, 0x00, 0x00]])),
        section(2, vector([[...name("wasi_snapshot_preview1"), ...name(field), 0x00, 0],
                           [...name("wasi_snapshot_preview1"), ...name("proc_exit"), 0x00, 1]])),
        section(3, vector([[2]])),
        section(5, vector([[0x00, 1]])),
        section(7, vector([[...name("memory"), 0x02, 0], [...name("_start"), 0x00, 2]])),
        section(10, vector([(body => [...uleb(body.length), ...body])([
            0x00,
            ...args.flatMap((arg, n) => (types[n] === I64 ? [0x42, ...sleb(arg)] : [0x41, ...sleb(arg)])),
            0x10, 0, 0x10, 1, 0x0b,
        ])])),
    ]);
}

// A command that needs a function from a module other than WASI's.
export function importsFromElsewhere() {
    return wasm([
        section(1, vector([[0x60, 0x00, 0x00]])),
        section(2, vector([[...name("env"), ...name("elsewhere"), 0x00, 0]])),
        section(3, vector([[0]])),
        section(7, vector([[...name("_start"), 0x00, 1]])),
        section(10, vector([[4, 0x00, 0x10, 0, 0x0b]])),
    ]);
}
