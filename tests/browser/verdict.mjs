// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// What the page's tests and the Worker's share: failed expectations, the shared texts and limits, the table's
// cases, and small WebAssembly modules that call what the program never does.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { exit } from "node:process";

export class Failure extends Error {}

// A text shown with the edges of a long one.
export const visible = text => JSON.stringify(text.length > 120 ? `${text.slice(0, 60)}...${text.slice(-60)}` : text);

export function expect(what, actual, expected) {
    if (actual !== expected) {
        throw new Failure(`${what}: expected ${visible(String(expected))}, got ${visible(String(actual))}`);
    }
}

// <tests build folder>/shared/shared.json (tests/texts.cmake) by name; a name it lacks fails when asked for.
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

// A test that cannot run here says why and exits with the status CTest counts as skipped.
export function skip(shared, why) {
    console.log(`SKIP: ${why}`);
    exit(shared.skip_status);
}

// A case of the table as the build wrote it into <cases folder>/<name>, read as bytes: its inputs (stdin, or a
// stdin.<byte> for each byte), what it expects, whether stdout is a file, and its reference run's input, if any.
export function dialogueCase(casesFolder, name) {
    const dir = join(casesFolder, name);
    const read = part => readFileSync(join(dir, part), "latin1");
    const inputs = readdirSync(dir).filter(file => /^stdin(\.\d+)?$/.test(file)).map(read);
    return { name, inputs, stdin: inputs[0], stdout: read("stdout"), stderr: read("stderr"),
             status: Number(read("status")), stdoutIsAFile: existsSync(join(dir, "stdout-is-a-file")),
             reference: existsSync(join(dir, "reference")) ? read("reference") : null };
}

export const dialogueCases = folder => readdirSync(folder).sort().map(name => dialogueCase(folder, name));

// Small WebAssembly modules, written out byte by byte.
const uleb = n => (n < 0x80 ? [n] : [(n & 0x7f) | 0x80, ...uleb(n >>> 7)]);
function sleb(value, n = BigInt(value)) {
    const byte = Number(n & 0x7fn);
    n >>= 7n;
    return (n === 0n && !(byte & 0x40)) || (n === -1n && byte & 0x40) ? [byte] : [byte | 0x80, ...sleb(0, n)];
}
const name = text => [...uleb(text.length), ...Buffer.from(text)];
const vector = items => [...uleb(items.length), ...items.flat()];
const section = (id, bytes) => [id, ...uleb(bytes.length), ...bytes];
const I32 = 0x7f, I64 = 0x7e;

// A command whose _start calls the function <field> of <from> with the given arguments (params: i for i32, l for
// i64) and exits with the errno it returned.
export function callAndExit(field, params, args, from = "wasi_snapshot_preview1") {
    const types = [...params].map(p => (p === "l" ? I64 : I32));
    const constants = args.flatMap((arg, n) => [types[n] === I64 ? 0x42 : 0x41, ...sleb(arg)]);
    const body = [0x00, ...constants, 0x10, 0, 0x10, 1, 0x0b];
    return new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, ...[
        section(1, vector([[0x60, ...vector(types), 1, I32], [0x60, 1, I32, 0x00], [0x60, 0x00, 0x00]])),
        section(2, vector([[...name(from), ...name(field), 0x00, 0],
                           [...name("wasi_snapshot_preview1"), ...name("proc_exit"), 0x00, 1]])),
        section(3, vector([[2]])),
        section(5, vector([[0x00, 1]])),
        section(7, vector([[...name("memory"), 0x02, 0], [...name("_start"), 0x00, 2]])),
        section(10, vector([[...uleb(body.length), ...body]])),
    ].flat()]);
}
