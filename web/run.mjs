// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Runs a WASI command module with node's WASI on this process's standard streams, and exits with its status: how
// the suite runs puteri2.wasm, and how anyone with node can.
//   node --no-warnings run.mjs <module.wasm> [<argument>...]
import { fstatSync, openSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { argv, exit } from "node:process";
import { WASI } from "node:wasi";

// Node makes a pipe or terminal on standard input non-blocking, where a WASI read fails before input arrives;
// opened anew, either blocks. A file or a folder stays as it is.
function blocking_stdin() {
    try {
        const stdin = fstatSync(0);
        return stdin.isFIFO() || stdin.isCharacterDevice() ? openSync("/dev/stdin", "r") : 0;
    } catch {
        return 0;
    }
}

const [module_path, ...args] = argv.slice(2);
if (module_path === undefined) {
    console.error("usage: node --no-warnings run.mjs <module.wasm> [<argument>...]");
    exit(2);
}
const wasi = new WASI({ version: "preview1", args: [module_path, ...args], env: {}, returnOnExit: true,
                       stdin: blocking_stdin() });
const module = await WebAssembly.compile(await readFile(module_path));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
exit(wasi.start(instance));
