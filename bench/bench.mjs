// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// The benchmark's timer and tables, started by bench/run; bench/README.md gives its method.
import { execFileSync, spawnSync } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { loadavg } from "node:os";
import { argv } from "node:process";
import { pathToFileURL } from "node:url";
import { find, launch } from "../tests/browser/engines.mjs";

const quick = argv[2] === "--quick";
const pairs = quick ? 1 : 5;
const upper = quick ? 1048576 : 1073741824;
const timeout = 600000;
// The first line of --version of the compiler that built the folder.
const compiler = dir => JSON.parse(readFileSync(`${dir}/compile_commands.json`, "utf8"))[0].command.split(" ")[0];
const version = dir => execFileSync(compiler(dir), ["--version"], { encoding: "utf8" }).split("\n")[0];

// A contender runs once and gives its seconds and its output after the header line: the
// texts before it are 1.2.0's in its program.
const powers = out => out.slice(out.indexOf("\n") + 1);
function program([path, ...args], a = 1, b = upper) {
    return () => {
        const start = process.hrtime.bigint();
        const run = spawnSync(path, args, { input: `${a}\n${b}\n`, encoding: "latin1" });
        const seconds = Number(process.hrtime.bigint() - start) / 1e9;
        if (run.status !== 0) throw new Error(`${path} ${args.join(" ")} ended with status ${run.status}`);
        return { seconds, out: powers(run.stdout) };
    };
}
// The page's time runs from the Enter that sends the upper bound to the page saying that
// the program ended.
function page(browser, url) {
    return async () => {
        const tab = await browser.newPage(url);
        const state = value => tab.waitFor(s => document.getElementById("terminal").dataset.state === s, timeout, value);
        await state("waiting");
        await tab.type("1");
        await tab.press("Enter");
        await state("waiting");
        await tab.type(String(upper));
        const start = process.hrtime.bigint();
        await tab.press("Enter");
        await state("ended");
        const seconds = Number(process.hrtime.bigint() - start) / 1e9;
        const out = await tab.evaluate(() => [...document.querySelectorAll("#transcript .out")].map(s => s.textContent).join(""));
        await tab.close();
        return { seconds, out: powers(out) };
    };
}

const median = values => [...values].sort((x, y) => x - y)[Math.floor(values.length / 2)];
const ms = seconds => `${(seconds * 1000).toFixed(0)} ms`;
// "<A's median time> | <B's> | <median A/B> (<lowest> to <highest>)"; who goes first alternates.
async function timed(a, b) {
    const runs = [];
    for (let pair = 0; pair < pairs; ++pair) {
        const [one, other] = pair % 2 === 0 ? [await a(), await b()] : [await b(), await a()].reverse();
        if (one.out !== other.out) throw new Error("two contenders listed different powers");
        runs.push([one.seconds, other.seconds]);
    }
    const ratios = runs.map(([x, y]) => x / y), f = x => x.toFixed(2);
    return `${ms(median(runs.map(r => r[0])))} | ${ms(median(runs.map(r => r[1])))} | ` +
           `${f(median(ratios))} (${f(Math.min(...ratios))} to ${f(Math.max(...ratios))})`;
}

// The block scan's build that this processor takes at start-up (main.cpp, BLOCK_SCAN).
const cpuinfo = readFileSync("/proc/cpuinfo", "utf8");
const flags = cpuinfo.match(/^flags\s*: (.*)$/m)[1].split(" ");
const clone = flags.includes("avx512f") ? "avx512f" : flags.includes("avx2") ? "avx2" : "default";
console.log(`${new Date().toISOString().slice(0, 10)}, ${cpuinfo.match(/^model name\s*: (.*)$/m)[1]}, ` +
            `${cpuinfo.match(/^processor/gm).length} cores (load ${loadavg()[0].toFixed(1)}), the block scan's ${clone} build; ` +
            `${pairs} pairs a row`);
const families = { GCC: "build/bench-gcc", Clang: "build/bench-clang" };
for (const [family, dir] of Object.entries(families)) console.log(`${family}: ${version(dir)}, -O2`);
console.log(`The module: ${version("build/web")}, -O2; node ${process.version}`);

const widest = quick ? upper : 2147483647;
console.log(`\nputeri2 on [1, ${upper}] against release 1.2.0's program, the scan as worded (the yardstick) and the` +
            ` test written for AVX-512 (the kernel), and on [-2147483648, ${widest}] against [1, ${widest}]\n`);
console.log("| compiler | against | puteri2 | other | puteri2 / other, median (range) |\n|---|---|---|---|---|");
for (const [family, dir] of Object.entries(families)) {
    const puteri2 = program([`${dir}/puteri2`]);
    if (readdirSync(`${dir}/bench`).includes("baseline")) {
        console.log(`| ${family} | 1.2.0 | ${await timed(puteri2, program([`${dir}/bench/baseline`]))} |`);
    } else {
        console.log(`| ${family} | 1.2.0 | not built: no git history of release 1.2.0 here | | |`);
    }
    console.log(`| ${family} | yardstick | ${await timed(puteri2, program([`${dir}/bench/yardstick`]))} |`);
    if (flags.includes("avx512f")) {
        console.log(`| ${family} | kernel | ${await timed(puteri2, program([`${dir}/bench/kernel`]))} |`);
    } else {
        console.log(`| ${family} | kernel | not timed: this processor has no AVX-512 | | |`);
    }
    const [wide, from1] = [-2147483648, 1].map(a => program([`${dir}/puteri2`], a, widest));
    console.log(`| ${family} | widest / from 1 | ${await timed(wide, from1)} |`);
    // The builds for one width (bench/CMakeLists.txt), puteri2's against 1.4.0's.
    for (const [width, flag] of [["four-lanes", "sse2"], ["eight-lanes", "avx2"]]) {
        const built = readdirSync(`${dir}/bench`).includes(`${width}-1.4.0`);
        const why = !built ? "not built: no git history of release 1.4.0 here" : `not timed: this processor has no ${flag}`;
        const row = built && flags.includes(flag) ?
            await timed(program([`${dir}/bench/${width}`]), program([`${dir}/bench/${width}-1.4.0`])) : `${why} | |`;
        console.log(`| ${family} | ${width}, 1.4.0 | ${row} |`);
    }
}

// The module against the program built for x86-64's baseline alone: four 32-bit lanes, as
// WebAssembly's vectors have.
const native = program(["build/bench-gcc/bench/four-lanes"]);
console.log(`\nThe module on [1, ${upper}] against GCC's program built for four lanes\n`);
console.log("| engine | module | native | module / native, median (range) |\n|---|---|---|---|");
const module = program([process.execPath, "--no-warnings", "web/run.mjs", "build/web/puteri2.wasm"]);
console.log(`| node | ${await timed(module, native)} |`);
const url = pathToFileURL(`build/web/${readdirSync("build/web").find(f => /^puteri2-.*\.html$/.test(f))}`).href;
for (const engine of ["chromium", "firefox", "webkit"]) {
    const { paths, looked } = find(engine);
    if (paths === null) {
        // A figure left out is no figure: the run fails.
        console.error(`no ${engine} on this machine (looked for ${looked}): it cannot be timed`);
        process.exitCode = 1;
        continue;
    }
    const browser = await launch(engine, "build/web/tests/browser");
    try {
        console.log(`| ${browser.version} | ${await timed(page(browser, url), native)} |`);
    } finally {
        await browser.close();
    }
}
