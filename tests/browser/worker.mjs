// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// The page's Worker (web/worker.js) as it stands, under node in a context that gives it onmessage and postMessage;
// this script plays the page's part. Each check's comment says what it tries.
//   node worker.mjs dialogue|layer <worker.js> <module.wasm> <tests build folder>
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { argv, exit } from "node:process";
import { runInNewContext } from "node:vm";
import { Failure, callAndExit, dialogueCases, expect, visible } from "./verdict.mjs";

const [check, workerPath, modulePath, testsFolder] = argv.slice(2);
if (!["dialogue", "layer"].includes(check) || testsFolder === undefined) {
    console.error("usage: node worker.mjs dialogue|layer <worker.js> <module.wasm> <tests build folder>");
    exit(2);
}

// The Worker's code in a fresh context; sends it one message and gives back the messages it posted in answer.
const context = { onmessage: null, postMessage: null, WebAssembly };
runInNewContext(readFileSync(workerPath, "utf8"), context, { filename: workerPath });
function send(module, input = new Uint8Array(), endOfInput = true, alreadyShown = 0) {
    const posted = [];
    context.postMessage = message => posted.push(message);
    context.onmessage({ data: { module, input, endOfInput, alreadyShown } });
    return posted;
}

// The page's part for one input: each line with its line break, as Enter sends it, each starting the program again;
// what follows the last one as Ctrl-D sends it; then the end of input. What was shown is not posted again.
function typed(module, text) {
    const streams = { 1: "", 2: "" }, missing = [], sent = [];
    let end = null;
    const run = endOfInput => {
        let waiting = false;
        const shown = streams[1].length + streams[2].length;
        for (const message of send(module, new Uint8Array(Buffer.from(sent.join(""), "latin1")), endOfInput, shown)) {
            if (message.type === "output") streams[message.fd] += Buffer.from(message.bytes).toString("latin1");
            else if (message.type === "waiting") waiting = true;
            else if (message.type === "missing") missing.push(message.name);
            else end = message;
        }
        if (waiting === (end !== null)) throw new Failure(`a run ended ${waiting ? "and" : "nor"} waited`);
        return waiting;
    };
    let waiting = run(false);
    for (const line of text.match(/[^\n]*\n|[^\n]+$/g) ?? []) {
        if (!waiting) break;
        sent.push(line);
        waiting = run(false);
    }
    if (waiting && run(true)) throw new Failure("the program still waits after the end of input");
    return { out: streams[1], err: streams[2], end, missing };
}

const checks = {
    // Every input of every case whose streams are not files, typed as the page sends it.
    dialogue() {
        const module = new WebAssembly.Module(readFileSync(modulePath));
        let ran = 0;
        for (const expected of dialogueCases(join(testsFolder, "dialogue"))) {
            if (expected.stdoutIsAFile) continue;
            for (const text of expected.inputs) {
                try {
                    const shown = typed(module, text);
                    expect("standard output", shown.out, expected.stdout);
                    expect("standard error", shown.err, expected.stderr);
                    expect("how it ended", JSON.stringify(shown.end), `{"type":"exit","code":${expected.status}}`);
                    expect("WASI functions the layer lacks", shown.missing.join(" "), "");
                } catch (error) {
                    throw new Failure(`case ${expected.name}, input ${visible(text)}: ${error.message}`);
                }
                ++ran;
            }
        }
        console.log(`${ran} inputs of the dialogue cases answered as expected, line by line`);
        if (ran === 0) throw new Failure(`no dialogue cases in ${testsFolder}`);
    },

    // What the WASI layer answers where the program does not go: descriptors out of range, negative ones among
    // them, a WASI function it lacks (ENOSYS, and the page is told), and a module that cannot be instantiated.
    layer() {
        const cases = [
            // [what, import, its parameters, the arguments, the errno expected]
            ["a write to descriptor 3", "fd_write", "iiii", [3, 0, 0, 64], 8],
            ["a write to descriptor -1", "fd_write", "iiii", [-1, 0, 0, 64], 8],
            ["a read from descriptor -1", "fd_read", "iiii", [-1, 0, 0, 64], 8],
            ["a read from descriptor 2^31", "fd_read", "iiii", [-2147483648, 0, 0, 64], 8],
            ["the state of descriptor -3", "fd_fdstat_get", "ii", [-3, 64], 8],
            ["a seek on descriptor 3", "fd_seek", "ilii", [3, 0n, 0, 64], 8],
            ["a seek on descriptor -1", "fd_seek", "ilii", [-1, 0n, 0, 64], 8],
            ["a seek on standard input", "fd_seek", "ilii", [0, 0n, 0, 64], 70],
            ["closing descriptor 3", "fd_close", "i", [3], 8],
            ["closing descriptor -2", "fd_close", "i", [-2], 8],
            ["closing standard output", "fd_close", "i", [1], 0],
            ["a clock, which the layer lacks", "clock_time_get", "ili", [0, 0n, 64], 52],
        ];
        for (const [what, name, params, args, errno] of cases) {
            const posted = send(new WebAssembly.Module(callAndExit(name, params, args)));
            const expected = [...(errno === 52 ? [{ type: "missing", name }] : []), { type: "exit", code: errno }];
            expect(what, JSON.stringify(posted), JSON.stringify(expected));
        }
        const posted = send(new WebAssembly.Module(callAndExit("elsewhere", "", [], "env")));  // not WASI's
        expect("messages for a module that cannot be instantiated", posted.length, 1);
        expect("the message for a module that cannot be instantiated", posted[0].type, "crash");
        if (!/env/.test(posted[0].message)) throw new Failure(`the crash names no module: ${posted[0].message}`);
        console.log(`${cases.length + 1} answers of the WASI layer as expected`);
    },
};

try {
    checks[check]();
} catch (error) {
    console.error(`FAILED: ${check}: ${error instanceof Failure ? error.message : error.stack}`);
    exit(1);
}
