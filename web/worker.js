// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// The page's Worker: puteri2 on a WASI preview 1 layer whose standard input is what the page has sent so far. A run
// that wants more stops, and the page starts it again once more is typed; as the program is deterministic, only
// output beyond what was shown before is posted. To the page: {type: "output", fd, bytes}, {type: "waiting"},
// {type: "exit", code}, {type: "crash", message}, {type: "missing", name} (a WASI function this layer lacks: ENOSYS).
"use strict";

const ERRNO_SUCCESS = 0, ERRNO_BADF = 8, ERRNO_NOSYS = 52, ERRNO_SPIPE = 70;
const FILETYPE_CHARACTER_DEVICE = 2;
const RIGHTS_FD_READ = 2n, RIGHTS_FD_WRITE = 64n;

class Exit { constructor(code) { this.code = code; } }
class NeedsInput {}

// Runs the module once on { module, input, endOfInput, alreadyShown }, telling post what happens.
function runProgram({ module, input, endOfInput, alreadyShown }, post) {
    let memory = null;
    let readPosition = 0;
    let written = 0;
    const view = () => new DataView(memory.buffer);
    const bytes = (pointer, length) => new Uint8Array(memory.buffer, pointer, length);
    // Scatter-gather buffers: [pointer, length] pairs of 32-bit words.
    const buffers = (iovs, count) => Array.from({ length: count },
        (_, n) => [view().getUint32(iovs + 8 * n, true), view().getUint32(iovs + 8 * n + 4, true)]);
    // WebAssembly hands an i32 over as a signed number; a descriptor is unsigned.
    const stream = fd => fd >>> 0;

    const wasi = {
        fd_read(fd, iovs, count, readOut) {
            if (stream(fd) !== 0) return ERRNO_BADF;
            if (readPosition === input.length && !endOfInput) {
                post({ type: "waiting" });
                throw new NeedsInput();
            }
            let total = 0;
            for (const [pointer, length] of buffers(iovs, count)) {
                const part = input.subarray(readPosition, readPosition + length);
                bytes(pointer, part.length).set(part);
                readPosition += part.length;
                total += part.length;
                if (part.length < length) break;
            }
            view().setUint32(readOut, total, true);
            return ERRNO_SUCCESS;
        },
        fd_write(fd, iovs, count, writtenOut) {
            if (stream(fd) !== 1 && stream(fd) !== 2) return ERRNO_BADF;
            let total = 0;
            for (const [pointer, length] of buffers(iovs, count)) {
                const skip = Math.min(length, Math.max(0, alreadyShown - written));
                if (skip < length) {
                    post({ type: "output", fd: stream(fd), bytes: bytes(pointer + skip, length - skip).slice() });
                }
                written += length;
                total += length;
            }
            view().setUint32(writtenOut, total, true);
            return ERRNO_SUCCESS;
        },
        // The three streams are a terminal: a character device that cannot seek.
        fd_fdstat_get(fd, statOut) {
            if (stream(fd) > 2) return ERRNO_BADF;
            const stat = view();
            stat.setUint8(statOut, FILETYPE_CHARACTER_DEVICE);
            stat.setUint16(statOut + 2, 0, true);
            stat.setBigUint64(statOut + 8, stream(fd) === 0 ? RIGHTS_FD_READ : RIGHTS_FD_WRITE, true);
            stat.setBigUint64(statOut + 16, 0n, true);
            return ERRNO_SUCCESS;
        },
        fd_seek: fd => (stream(fd) > 2 ? ERRNO_BADF : ERRNO_SPIPE),
        fd_close: fd => (stream(fd) > 2 ? ERRNO_BADF : ERRNO_SUCCESS),
        proc_exit(code) { throw new Exit(code >>> 0); },
    };
    // Any other WASI function the program may import answers ENOSYS, and the page hears of it.
    const imports = new Proxy(wasi, {
        get(layer, name) {
            if (Object.hasOwn(layer, name) || typeof name !== "string") return layer[name];
            return () => {
                post({ type: "missing", name });
                return ERRNO_NOSYS;
            };
        },
    });

    try {
        const instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: imports });
        memory = instance.exports.memory;
        instance.exports._start();
        post({ type: "exit", code: 0 });
    } catch (error) {
        if (error instanceof Exit) {
            post({ type: "exit", code: error.code });
        } else if (!(error instanceof NeedsInput)) {
            post({ type: "crash", message: String(error) });
        }
    }
}

onmessage = ({ data }) => runProgram(data, message => postMessage(message));
