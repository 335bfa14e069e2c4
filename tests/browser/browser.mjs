// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Opens puteri2's page from a file:// address in a real browser (Debian's chromium or
// firefox-esr, driven by puppeteer-core) and uses it with the keyboard, as a person would:
// each line is typed only once the program waits for it, and what the page shows is
// judged. One check a run:
//
//   node browser.mjs <chromium|firefox> <check> <page.html> <node_modules folder> [<cases folder>]
//
//   dialogue   every case of the table of dialogue cases that can be typed
//   long-scan  [1, 1073741824]: the first powers show while the scan runs, the page
//              answers meanwhile, and Stop ends the scan
//   again      a second run after the first, without reloading
//   page       language, title, focus, no request beyond the page, narrow screens
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { argv, exit } from "node:process";
import { pathToFileURL } from "node:url";

const [browserName, check, pagePath, modulesFolder, casesFolder] = argv.slice(2);
const executables = { chromium: "/usr/bin/chromium", firefox: "/usr/bin/firefox-esr" };
if (!(browserName in executables) || pagePath === undefined || modulesFolder === undefined) {
    console.error("usage: node browser.mjs <chromium|firefox> <check> <page.html> <node_modules folder> [<cases>]");
    exit(2);
}
if (!existsSync(executables[browserName])) {
    console.log(`SKIP: no ${executables[browserName]} on this machine`);
    exit(0);
}
const puppeteer = createRequire(join(modulesFolder, "node_modules", "resolve-from-here.js"))("puppeteer-core");

const pageUrl = pathToFileURL(pagePath).href;
// The widest case scans 2^30 candidates: seconds in a browser, minutes on a loaded machine
// with one processor. CTest's own limit for each test still stops a hang.
const timeout = 300000;

class Failure extends Error {}
const visible = text => JSON.stringify(text);
function expect(what, actual, expected) {
    if (actual !== expected) {
        throw new Failure(`${what}: expected ${visible(expected)}, got ${visible(actual)}`);
    }
}

async function launch() {
    const profile = mkdtempSync(join(tmpdir(), `puteri2-${browserName}-`));
    const options = { executablePath: executables[browserName], headless: true, userDataDir: profile };
    if (browserName === "firefox") {
        options.browser = "firefox";
    } else {
        // As the machine's closed network wants it: no background requests, no sandbox for root.
        options.args = ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                        "--disable-component-update", "--disable-sync", "--disable-quic"];
    }
    const browser = await puppeteer.launch(options);
    return { browser, close: async () => { await browser.close(); rmSync(profile, { recursive: true, force: true }); } };
}

// The page as a person sees it, and what it is doing.
async function read(page) {
    return page.evaluate(() => {
        const text = kind => [...document.querySelectorAll(`#transcript .${kind}`)].map(s => s.textContent).join("");
        return {
            state: document.getElementById("terminal").dataset.state,
            transcript: document.getElementById("transcript").textContent,
            out: text("out"),
            err: text("err"),
            status: document.getElementById("status").textContent,
            focus: document.activeElement?.id ?? "",
        };
    });
}

// Waits until the program waits for input or has ended.
async function settle(page) {
    await page.waitForFunction(() => ["waiting", "ended"].includes(document.getElementById("terminal").dataset.state),
                               { timeout });
    return read(page);
}

async function open(browser) {
    const page = await browser.newPage();
    await page.goto(pageUrl);
    await settle(page);
    return page;
}

async function ctrlD(page) {
    await page.keyboard.down("Control");
    await page.keyboard.press("d");
    await page.keyboard.up("Control");
}

// Types a case's input as a person at a terminal would: each line and Enter once the
// program waits; a last line without a line break, then Ctrl-D; then Ctrl-D for the end
// of input while the program still waits.
async function typeInput(page, input) {
    const lines = input.split("\n");
    const rest = lines.pop();
    let now = await settle(page);
    for (const text of lines) {
        if (now.state !== "waiting") return now;
        await page.keyboard.type(text);
        await page.keyboard.press("Enter");
        now = await settle(page);
    }
    if (rest !== "" && now.state === "waiting") {
        await page.keyboard.type(rest);
        await ctrlD(page);
        now = await settle(page);
    }
    while (now.state === "waiting") {
        await ctrlD(page);
        now = await settle(page);
    }
    return now;
}

const checks = {
    async dialogue(browser) {
        let ran = 0;
        for (const name of readdirSync(casesFolder).sort()) {
            const dir = join(casesFolder, name);
            const file = part => readFileSync(join(dir, part), "latin1");
            if (!existsSync(join(dir, "stdin")) || existsSync(join(dir, "stdout-is-a-file"))) {
                console.log(`${name}: not for a page (its standard input or output is a file)`);
                continue;
            }
            const input = file("stdin");
            if (/[^\n\x20-\x7e]/.test(input)) {
                console.log(`${name}: not for a page (its input holds characters a keyboard does not type)`);
                continue;
            }
            try {
                const page = await open(browser);
                const shown = await typeInput(page, input);
                expect("standard output", shown.out, file("stdout"));
                expect("standard error", shown.err, file("stderr"));
                expect("status", shown.status, `Programul s-a incheiat cu starea de iesire ${file("status").trim()}.`);
                await page.close();
            } catch (error) {
                throw new Failure(`case ${name}, input ${visible(input)}: ${error.message}`);
            }
            ++ran;
        }
        console.log(`${ran} dialogue cases typed and answered as expected`);
        if (ran === 0) throw new Failure(`no dialogue cases in ${casesFolder}`);
    },

    async "long-scan"(browser) {
        const page = await open(browser);
        await page.keyboard.type("1");
        await page.keyboard.press("Enter");
        await settle(page);
        await page.keyboard.type("1073741824");
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => document.getElementById("transcript").textContent.includes("1 2 4 8 "),
                                   { timeout });
        const during = await read(page);
        expect("state while the first powers show", during.state, "running");
        if (during.out.includes("1073741824 ")) {
            throw new Failure("the first powers showed only together with the last one");
        }
        // The page answers while the scan runs: Tab moves the focus from the input to Stop.
        expect("focus during the scan", during.focus, "line");
        await page.keyboard.press("Tab");
        expect("focus after Tab during the scan", (await read(page)).focus, "stop");
        await page.keyboard.press("Enter");
        const after = await read(page);
        expect("state after Stop", after.state, "ended");
        expect("status after Stop", after.status, "Programul a fost oprit.");
        if (after.out.includes("1073741824")) throw new Failure("the scan ran to its end instead of stopping");
        console.log(`stopped after: ${visible(after.transcript)}`);
    },

    async again(browser) {
        const page = await open(browser);
        const sample = await typeInput(page, "1\n10\n");
        expect("the first run", sample.transcript,
               "Introduceti valoare lui a: 1\nIntroduceti valoare lui b: 10\nPuterile lui 2 din intervalul [a,b] sunt:\n1 2 4 8 ");
        expect("focus at the end", sample.focus, "again");
        await page.keyboard.press("Enter");
        const fresh = await settle(page);
        expect("the second run's start", fresh.transcript, "Introduceti valoare lui a: ");
        expect("focus at the second run's start", fresh.focus, "line");
        const second = await typeInput(page, "7 100\n");
        expect("the second run", second.transcript,
               "Introduceti valoare lui a: 7 100\nIntroduceti valoare lui b: Puterile lui 2 din intervalul [a,b] sunt:\n8 16 32 64 ");
        expect("the second run's status", second.status, "Programul s-a incheiat cu starea de iesire 0.");
    },

    async page(browser) {
        const page = await browser.newPage();
        const requests = [];
        page.on("request", request => requests.push(request.url()));
        await page.goto(pageUrl);
        const opened = await settle(page);
        expect("focus when the page opens", opened.focus, "line");
        const facts = await page.evaluate(() => ({
            lang: document.documentElement.lang,
            title: document.title,
            log: document.getElementById("transcript").getAttribute("role"),
            label: document.querySelector("label[for=line]")?.textContent,
        }));
        expect("language", facts.lang, "ro");
        expect("title", facts.title, "puteri2: puterile lui 2 dintre doua numere");
        expect("the transcript's role", facts.log, "log");
        expect("the input's label", facts.label, "Valoarea ceruta");
        const elsewhere = requests.filter(url => url !== pageUrl && !url.startsWith("blob:") && !url.startsWith("data:"));
        expect("requests beyond the page", elsewhere.join(" "), "");
        // A phone's narrow screen, and 200% zoom on a 640-pixel-wide window: nothing is cut off.
        for (const width of [360, 320]) {
            await page.setViewport({ width, height: 640 });
            const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
            expect(`pixels beyond the right edge at ${width} pixels`, overflow, 0);
        }
    },
};

if (!(check in checks)) {
    console.error(`unknown check ${check}; the checks: ${Object.keys(checks).join(", ")}`);
    exit(2);
}
const { browser, close } = await launch();
try {
    await checks[check](browser);
    console.log(`${check} in ${browserName}: passed`);
} catch (error) {
    console.error(`FAILED: ${check} in ${browserName}: ${error instanceof Failure ? error.message : error.stack}`);
    process.exitCode = 1;
} finally {
    await close();
}
