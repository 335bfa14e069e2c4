// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// The page's Worker (web/worker.js) under node, with no browser: its code runs as it stands,
// in a context of its own that gives it what a Worker has (onmessage and postMessage), and
// this script plays the page's part. One check a run:
//
//   node worker.mjs dialogue|layer <worker.js> <module.wasm> <tests build folder>
//
//   dialogue  every input of every case of the table of dialogue cases whose streams are
//             not files: the input arrives line by line, as the page sends it, each line
//             starting the program again, then the end of input; output, errors and
//             status are judged
//   layer     what the WASI layer answers where the program does not go: descriptors out of
//             range, negative ones among them, a WASI function the layer lacks (ENOSYS, and
//             the page is told), and a module that cannot be instantiated
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { argv, exit } from "node:process";
import { runInNewContext } from "node:vm";
import { Failure, callAndExit, dialogueCases, expect, importsFromElsewhere, visible } from "./verdict.mjs";

const [check, workerPath, modulePath, testsFolder] = argv.slice(2);
if (!["dialogue", "layer"].includes(check) || testsFolder === undefined) {
    console.error("usage: node worker.mjs dialogue|layer <worker.js> <module.wasm> <tests build folder>");
    exit(2);
}

// The Worker's code in a fresh context; returns a function that sends it one message and
// gives back the messages it posted in answer.
function loadWorker() {
    const context = { onmessage: null, postMessage: null, WebAssembly };
    runInNewContext(readFileSync(workerPath, "utf8"), context, { filename: workerPath });
    return data => {
        const posted = [];
        context.postMessage = message => posted.push(message);
        context.onmessage({ data });
        return posted;
    };
}


// The page's side of a session: what it has sent, what it has shown, and how the run ended.
function session(send, module) {
    const state = { chunks: [], endOfInput: false, shown: 0, streams: { 1: [], 2: [] }, missing: [], end: null };
    const input = () => Buffer.concat(state.chunks);
    state.run = () => {
        let waiting = false;
        for (const message of send({ module, input: new Uint8Array(input()), endOfInput: state.endOfInput,
                                     alreadyShown: state.shown })) {
            if (message.type === "output") {
                state.shown += message.bytes.length;
                state.streams[message.fd].push(Buffer.from(message.bytes));
            } else if (message.type === "waiting") {
                waiting = true;
            } else if (message.type === "missing") {
                state.missing.push(message.name);
            } else {
                state.end = message;
            }
        }
        if (waiting === (state.end !== null)) throw new Failure(`a run ended ${waiting ? "and" : "nor"} waited`);
        return waiting;
    };
    state.text = fd => Buffer.concat(state.streams[fd]).toString("latin1");
    return state;
}

const checks = {
    dialogue() {
        const module = new WebAssembly.Module(readFileSync(modulePath));
        const send = loadWorker();
        let ran = 0;
        for (const expected of dialogueCases(join(testsFolder, "dialogue"))) {
            if (expected.stdoutIsAFile) continue;
            for (const text of expected.inputs) {
                const input = Buffer.from(text, "latin1");
                try {
                    const page = session(send, module);
                    // Each line, with its line break, as Enter sends it; what follows the last
                    // one as Ctrl-D sends it; then the end of input. The program may end before.
                    let waiting = page.run();
                    for (let start = 0; start < input.length && waiting;) {
                        const stop = input.indexOf(10, start) === -1 ? input.length : input.indexOf(10, start) + 1;
                        page.chunks.push(input.subarray(start, stop));
                        start = stop;
                        waiting = page.run();
                    }
                    if (waiting) {
                        page.endOfInput = true;
                        if (page.run()) throw new Failure("the program still waits after the end of input");
                    }
                    expect("standard output", page.text(1), expected.stdout);
                    expect("standard error", page.text(2), expected.stderr);
                    expect("how it ended", JSON.stringify(page.end), JSON.stringify({ type: "exit", code: expected.status }));
                    expect("WASI functions the layer lacks", page.missing.join(" "), "");
                } catch (error) {
                    throw new Failure(`case ${expected.name}, input ${visible(text)}: ${error.message}`);
                }
                ++ran;
            }
        }
        console.log(`${ran} inputs of the dialogue cases answered as expected, line by line`);
        if (ran === 0) throw new Failure(`no dialogue cases in ${testsFolder}`);
    },

    layer() {
        const send = loadWorker();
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
            const posted = send({ module: new WebAssembly.Module(callAndExit(name, params, args)), input: new Uint8Array(),
                                  endOfInput: true, alreadyShown: 0 });
            const expected = [...(errno === 52 ? [{ type: "missing", name }] : []), { type: "exit", code: errno }];
            expect(what, JSON.stringify(posted), JSON.stringify(expected));
        }
        // A module that needs what the layer cannot give is not instantiated: the page is told.
        const posted = send({ module: new WebAssembly.Module(importsFromElsewhere()), input: new Uint8Array(),
                              endOfInput: true, alreadyShown: 0 });
        expect("messages for a module that cannot be instantiated", posted.length, 1);
        expect("the message for a module that cannot be instantiated", posted[0].type, "crash");
        if (!/env/.test(posted[0].message)) throw new Failure(`the crash does not name the module: ${posted[0].message}`);
        console.log(`${cases.length + 1} answers of the WASI layer as expected`);
    },
};

try {
    checks[check]();
} catch (error) {
    console.error(`FAILED: ${check}: ${error instanceof Failure ? error.message : error.stack}`);
    exit(1);
}
