// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Times the page's scan in each browser engine against the native program on the same
// interval, in interleaved pairs (native then page, page then native, ...), so that a
// machine that slows down during a run slows both alike. The page's time runs from the
// Enter that sends the upper bound to the moment the page shows that the program ended;
// the native program's, from its start to its end, both bounds waiting on its input.
// bench/browsers builds what this needs and starts it.
//
//   node browsers.mjs <pairs> <upper bound> <page.html> <node_modules folder> <native program> [<engine>...]
import { spawnSync } from "node:child_process";
import { argv, exit } from "node:process";
import { pathToFileURL } from "node:url";
import { find, launch } from "../tests/browser/engines.mjs";

const [pairs, upper, pagePath, modulesFolder, native, ...chosen] = argv.slice(2);
const engines = chosen.length > 0 ? chosen : ["chromium", "firefox", "webkit"];
if (native === undefined) {
    console.error("usage: node browsers.mjs <pairs> <upper bound> <page.html> <node_modules folder> <native program>");
    exit(2);
}
const input = `1\n${upper}\n`;
const timeout = 600000;

function timeNative() {
    const start = process.hrtime.bigint();
    const run = spawnSync(native, { input, encoding: "latin1" });
    const seconds = Number(process.hrtime.bigint() - start) / 1e9;
    if (run.status !== 0) throw new Error(`${native} ended with status ${run.status}`);
    return { seconds, out: run.stdout };
}

async function timePage(browser) {
    const page = await browser.newPage(pathToFileURL(pagePath).href);
    const ready = () => page.waitFor(() => document.getElementById("terminal").dataset.state === "waiting", timeout);
    await ready();
    await page.type("1");
    await page.press("Enter");
    await ready();
    await page.type(upper);
    const start = process.hrtime.bigint();
    await page.press("Enter");
    await page.waitFor(() => document.getElementById("terminal").dataset.state === "ended", timeout);
    const seconds = Number(process.hrtime.bigint() - start) / 1e9;
    const out = await page.evaluate(() => [...document.querySelectorAll("#transcript .out")].map(s => s.textContent).join(""));
    await page.close();
    return { seconds, out };
}

const median = values => [...values].sort((x, y) => x - y)[Math.floor(values.length / 2)];
const format = seconds => (seconds < 10 ? `${(seconds * 1000).toFixed(0)} ms` : `${seconds.toFixed(1)} s`);

console.log(`| engine | page | native program | page / native, median (range) |`);
console.log(`|---|---|---|---|`);
for (const engine of engines) {
    const { paths, looked } = find(engine);
    if (paths === null) {
        // A figure left out is no figure: the run fails.
        console.log(`| ${engine} | not on this machine | | |`);
        console.error(`no ${engine} on this machine (looked for ${looked}): it cannot be timed`);
        process.exitCode = 1;
        continue;
    }
    const browser = await launch(engine, modulesFolder);
    try {
        const pageTimes = [], nativeTimes = [], ratios = [];
        for (let pair = 0; pair < Number(pairs); ++pair) {
            let page, program;
            if (pair % 2 === 0) {
                program = timeNative();
                page = await timePage(browser);
            } else {
                page = await timePage(browser);
                program = timeNative();
            }
            if (program.out !== page.out) {
                throw new Error(`the page in ${engine} and the native program answered differently`);
            }
            pageTimes.push(page.seconds);
            nativeTimes.push(program.seconds);
            ratios.push(page.seconds / program.seconds);
        }
        console.log(`| ${browser.version} | ${format(median(pageTimes))} | ${format(median(nativeTimes))} | ` +
                    `${median(ratios).toFixed(2)} (${Math.min(...ratios).toFixed(2)} to ${Math.max(...ratios).toFixed(2)}) |`);
    } finally {
        await browser.close();
    }
}
