// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Uses puteri2's page, opened from a file, in a real engine (engines.mjs) as a person would, and judges what it
// shows: output, errors, the echo of what was typed, the status line, the focus. Each check's comment says more.
//   node browser.mjs <chromium|firefox|webkit> <check> <page.html> <node_modules folder> <tests build folder>
import { existsSync, readFileSync } from "node:fs";
import { createServer } from "node:http";
import { join } from "node:path";
import { argv, exit } from "node:process";
import { pathToFileURL } from "node:url";
import { engines, find, launch } from "./engines.mjs";
import { Failure, callAndExit, dialogueCase, dialogueCases, expect, sharedWith, skip, visible } from "./verdict.mjs";

const [engine, check, pagePath, modulesFolder, testsFolder] = argv.slice(2);
if (!engines.includes(engine) || testsFolder === undefined) {
    console.error("usage: node browser.mjs <chromium|firefox|webkit> <check> <page.html> <node_modules> <tests>");
    exit(2);
}
const casesFolder = join(testsFolder, "dialogue");
const said = sharedWith(testsFolder);
const pageUrl = pathToFileURL(pagePath).href;
const limit = said.limit_run * 1000;  // how long the page may take to answer, in ms (tests/limits.cmake)
// A longer line is pasted, as typing a megabyte would take hours; so is one with a tab, which would move the focus.
const typable = text => text.length <= 200 && /^[\x20-\x7e]*$/.test(text);
// The most characters a WebKit text field holds: a longer paste is cut to it. Chromium's and Firefox's take any.
const webkitFieldLength = 524288;
// The table's cases that no one can enter into the page, each with its reason; every other case runs.
const notForPage = {
    every_white_space: "its CR: a text field drops every CR typed or pasted into it",
    byte_before_number: "most of its bytes, control characters and bytes above 127, which no keyboard types",
};
const { prompt_a: promptA, prompt_b: promptB, header } = said;
// The page's own texts, the status line's and the field's name, from their block; each {name} takes a value.
const pageHtml = readFileSync(pagePath, "utf8");
const textsBlock = /<script type="application\/json" id="page-texts">([^<]*)<\/script>/.exec(pageHtml);
if (textsBlock === null) throw new Error(`${pagePath} has no block of the page's texts`);
const pageTexts = JSON.parse(textsBlock[1]);
const say = (name, values = {}) => pageTexts[name].replace(/\{(\w+)\}/g, (_, key) => values[key]);
// The status line once the program has ended: in words, then the exit status the caller knows from the run (not
// from the page's texts), and no other number.
function expectEnded(what, line, status, more = "") {
    expect(what, line, say("ended", { how: say(status === 0 ? "normally" : "withError"), code: status }) + more);
    const numbers = line.match(/\d+/g) ?? [];
    if (numbers.length !== 1 || Number(numbers[0]) !== status) {
        throw new Failure(`${what}: the exit status ${status} is not the one number of ${visible(line)}`);
    }
}
// The line after the header, as a case of the table expects it.
const powersOf = name => dialogueCase(casesFolder, name).stdout.slice(`${promptA}${promptB}${header}\n`.length);
const firstPowers = powersOf("one_to_ten");
const sample = `${promptA}1\n${promptB}10\n${header}\n${firstPowers}`;

// The page as a person sees it, and what it is doing.
function read(page) {
    return page.evaluate(() => {
        const text = kind => [...document.querySelectorAll(`#transcript .${kind}`)].map(s => s.textContent).join("");
        return {
            state: document.getElementById("terminal").dataset.state,
            transcript: document.getElementById("transcript").textContent,
            // Anything in the transcript but a run of text in a span was made of markup.
            markup: [...document.querySelectorAll("#transcript *")]
                .some(e => e.tagName !== "SPAN" || e.children.length > 0),
            out: text("out"),
            err: text("err"),
            typed: text("typed"),
            status: document.getElementById("status").textContent,
            focus: document.activeElement?.id ?? "",
            field: (() => {
                const field = document.getElementById("line");
                const style = getComputedStyle(field);
                const clear = colour => colour === "transparent" || /^rgba\(.*, 0\)$/.test(colour);
                return {
                    value: field.value,
                    // Its accessible name: its label's text, as no aria-label or aria-labelledby overrides it.
                    name: field.hasAttribute("aria-label") || field.hasAttribute("aria-labelledby") ? "(overridden)" :
                        [...field.labels].map(label => label.textContent).join(" "),
                    // Takes typing, and says so to a screen reader.
                    usable: !field.hidden && !field.readOnly && !field.disabled &&
                        field.getAttribute("aria-disabled") !== "true",
                    // Looks ready for typing: a focus ring, a caret and its underline.
                    looks: [style.outlineStyle !== "none" && parseFloat(style.outlineWidth) > 0,
                            !clear(style.caretColor), !clear(style.borderBottomColor)],
                };
            })(),
        };
    });
}

// While the program waits, the field has the focus, is named for the value asked for and looks and is ready for
// typing; while it runs (and a 9 was typed), the field neither takes typing nor looks as if it did.
function expectField(what, now, letter) {
    if (letter === null) {
        expect(`${what}: the field after a 9 was typed`, now.field.value, "");
        expect(`${what}: the field takes typing`, now.field.usable, false);
        expect(`${what}: the field's ring, caret and underline`, now.field.looks.join(" "), "false false false");
        return;
    }
    expect(`${what}: focus`, now.focus, "line");
    expect(`${what}: the field takes typing`, now.field.usable, true);
    expect(`${what}: the field's ring, caret and underline`, now.field.looks.join(" "), "true true true");
    expect(`${what}: the field's name`, now.field.name, say("field", { letter }));
}

// The hint that shows, and each visible button's label: what the page tells a person to press.
const words = page => page.evaluate(() => {
    const shown = element => element.getClientRects().length > 0;
    return { hints: [...document.querySelectorAll(".hint")].filter(shown).map(hint => hint.innerText),
             buttons: [...document.querySelectorAll("button")].filter(shown).map(button => button.innerText.trim()) };
});

// Opens Licențe, from the page's top in a window too short to show it opened, and expects it scrolled into view:
// whole, or from its top when it is taller than the window.
async function expectLicencesShown(page, open) {
    await page.evaluate(() => window.scrollTo(0, 0));
    await open();
    await page.waitFor(() => {
        const box = document.getElementById("licences").getBoundingClientRect();
        return document.getElementById("licences").open && window.scrollY > 0 && box.top >= -1 &&
            (box.bottom <= window.innerHeight + 1 || box.top <= 1);
    }, limit);
}

// Waits until the program waits for input or has ended: the limit, or a longer one.
async function settle(page, wait = limit) {
    await page.waitFor(() => ["waiting", "ended"].includes(document.getElementById("terminal").dataset.state), wait);
    return read(page);
}

async function open(browser, options) {
    const page = await browser.newPage(pageUrl, options);
    await settle(page);
    return page;
}

// Enters a piece of text as a person would, typed or pasted; returns what the field took of it.
async function enter(page, text) {
    if (typable(text)) {
        await page.type(text);
        return text;
    }
    await page.paste(text);
    const held = await page.evaluate(() => document.getElementById("line").value.length);
    expect("characters the field holds after a paste", held,
           engine === "webkit" ? Math.min(text.length, webkitFieldLength) : text.length);
    return text.slice(0, held);
}

// Types an input as at a terminal: each line and Enter once the program waits; a last line without its line break;
// then Ctrl-D while the program waits, twice at most (once ends that last line). Returns the page and what was typed.
async function typeInput(page, input, wait = limit) {
    const lines = input.split("\n");
    const rest = lines.pop();
    let typed = "";
    let now = await settle(page);
    for (const text of lines) {
        if (now.state !== "waiting") return { ...now, sent: typed };
        typed += `${await enter(page, text)}\n`;
        await page.press("Enter");
        now = await settle(page, wait);
    }
    if (rest !== "" && now.state === "waiting") typed += await enter(page, rest);
    for (let presses = 0; now.state === "waiting"; ++presses) {
        if (presses === 2) throw new Failure("the program still waits after Ctrl-D, pressed twice at the end of input");
        await page.ctrlD();
        now = await settle(page, wait);
    }
    return { ...now, sent: typed };
}

// The widest scans may take longer, as the page takes for their reference run (tests/limits.cmake).
async function wideLimit(browser, reference) {
    const page = await open(browser);
    const start = Date.now();
    await typeInput(page, reference);
    await page.close();
    return Math.max(limit, (Date.now() - start) * said.wide_share * said.wide_margin);
}

const typeLine = async (page, text) => {
    await page.type(text);
    await page.press("Enter");
};
// Pixels of the page beyond the right edge of the window.
const overflow = () => document.documentElement.scrollWidth - document.documentElement.clientWidth;

// Types 1 and 1073741824 (each line as line(text) enters it) and waits for the first powers of the long scan.
async function startLongScan(page, line = text => typeLine(page, text)) {
    await line("1");
    await settle(page);
    await line("1073741824");
    await page.waitFor(first => document.getElementById("transcript").textContent.includes(first), limit, firstPowers);
    const during = await read(page);
    expect("state while the first powers show", during.state, "running");
    if (during.out.includes("1073741824 ")) throw new Failure("the first powers showed only with the last one");
}

async function expectStopped(page, how) {
    const after = await read(page);
    expect(`state after ${how}`, after.state, "ended");
    expect(`status after ${how}`, after.status, say("stopped"));
    if (after.out.includes("1073741824")) throw new Failure(`${how} let the scan run to its end`);
    return after;
}

const checks = {
    // Every case of the table that can be entered, typed line by line (a line longer than a screen pasted).
    async dialogue(browser) {
        let ran = 0;
        for (const expected of dialogueCases(casesFolder)) {
            const { name, inputs } = expected;
            const file = inputs.length === 0 || expected.stdoutIsAFile;
            const enterable = inputs.every(input => !/[^\n\t\x20-\x7e]/.test(input));
            if (!file && enterable === name in notForPage) {
                throw new Failure(enterable ? `case ${name} is listed as not for a page, but can be entered` :
                    `case ${name} holds characters no one can enter: list it, with its reason`);
            }
            const why = file ? "its standard input or output is a file" : notForPage[name];
            console.log(`${name}: ${why === undefined ? "typed" : `not for a page: ${why}`}`);
            if (why !== undefined) continue;
            try {
                const wait = expected.reference === null ? limit : await wideLimit(browser, expected.reference);
                const page = await open(browser);
                const shown = await typeInput(page, expected.stdin, wait);
                expect("standard output", shown.out, expected.stdout);
                expect("standard error", shown.err, expected.stderr);
                expect("the echo of what was typed", shown.typed, shown.sent);
                expectEnded("status", shown.status, expected.status);
                if (shown.markup) throw new Failure("the transcript holds markup");
                await page.close();
            } catch (error) {
                throw new Failure(`case ${name}, input ${visible(expected.stdin)}: ${error.message}`);
            }
            ++ran;
        }
        console.log(`${ran} dialogue cases typed and answered as expected`);
        if (ran === 0) throw new Failure(`no dialogue cases in ${casesFolder}`);
    },

    // As at a terminal, Ctrl-D sends the line so far without a line break, and <, > and & show as typed.
    // The field is named for the value each prompt asks for. Nu mai am numere sends the line and ends the input at one
    // press, where Ctrl-D takes two.
    async typing(browser) {
        const page = await open(browser);
        expectField("when the page opens", await read(page), "a");
        // Ctrl-D after 5 sends the 5 alone; the 7 that follows joins it: 57.
        await page.type("5");
        await page.ctrlD();
        let now = await settle(page);
        expect("the transcript after 5 and Ctrl-D", now.transcript, `${promptA}5`);
        expect("the state after 5 and Ctrl-D", now.state, "waiting");
        expectField("after 5 and Ctrl-D", now, "a");
        await typeLine(page, "7");
        now = await settle(page);
        expect("the transcript after 7 and Enter", now.transcript, `${promptA}57\n${promptB}`);
        expectField("after 7 and Enter", now, "b");
        const markup = "<b>1</b> & <i>x</i>";
        await typeLine(page, markup);
        now = await settle(page);
        expect("the transcript after markup was typed", now.transcript,
               `${promptA}57\n${promptB}${markup}\n${said.not_integer.replace("%c", "b")}\n`);
        expect("the echo", now.typed, `57\n${markup}\n`);
        if (now.markup) throw new Failure("the typed text was put into the page as markup");
        expectEnded("the status", now.status, 1);
        // 5, then Tab to Nu mai am numere and Enter: a = 5 on its line, and b missing.
        const button = await open(browser);
        await button.type("5");
        await button.press("Tab");
        expect("focus after Tab from the field", (await read(button)).focus, "end-input");
        await button.press("Enter");
        now = await settle(button);
        expect("the transcript after 5 and one press of Nu mai am numere", now.transcript,
               `${promptA}5\n${promptB}${said.missing.replace("%c", "b")}\n`);
        expect("the echo after Nu mai am numere", now.typed, "5\n");
        expectEnded("the status after Nu mai am numere", now.status, 1);
    },

    // [1, 1073741824]: the first powers show while the scan runs and the page answers; Esc stops it, then Stop.
    async "long-scan"(browser) {
        const page = await open(browser);
        // Esc, the focus in the field; then Tab, which moves it to Stop, and Enter, which presses Stop.
        for (const [how, before, key, focus] of [["Esc", [], "Escape", "line"], ["Stop", ["Tab"], "Enter", "stop"]]) {
            await startLongScan(page);
            await page.type("9");
            expectField(`during the scan, before ${how}`, await read(page), null);
            for (const move of before) await page.press(move);
            expect(`focus during the scan, before ${how}`, (await read(page)).focus, focus);
            await page.press(key);
            const stopped = await expectStopped(page, how);
            console.log(`${how} stopped the scan after: ${visible(stopped.transcript)}`);
            expect(`focus after ${how}`, stopped.focus, "again");
            await page.press("Enter");  // Pornește din nou
            expectField(`after ${how} and Pornește din nou`, await settle(page), "a");
        }
    },

    // A second run after the first, without reloading; a stopped run's late output kept off the next run's screen.
    async again(browser) {
        const page = await open(browser);
        const first = await typeInput(page, "1\n10\n");
        expect("the first run", first.transcript, sample);
        expect("focus at the end", first.focus, "again");
        await page.press("Enter");
        const fresh = await settle(page);
        expect("the second run's start", fresh.transcript, promptA);
        expect("focus at the second run's start", fresh.focus, "line");
        const second = await typeInput(page, "7 100\n");
        expect("the second run", second.transcript,
               `${promptA}7 100\n${promptB}${header}\n${powersOf("seven_to_hundred")}`);
        expectEnded("the second run's status", second.status, 0);
        // Workers the test holds, so that the stopped run's output arrives after Pornește din nou started the next.
        const shown = await page.evaluate(() => {
            const real = window.Worker;
            const held = [];
            window.Worker = class { constructor() { held.push(this); } postMessage() {} terminate() {} };
            document.getElementById("again").click();
            document.getElementById("stop").click();
            document.getElementById("again").click();
            held[0].onmessage({ data: { type: "output", fd: 1, bytes: new TextEncoder().encode("late") } });
            window.Worker = real;
            return document.getElementById("transcript").textContent;
        });
        if (shown.includes("late")) throw new Failure(`a stopped run's late output was shown: ${visible(shown)}`);
    },

    // Language, title, focus, no request beyond the page, modules that fail, the licences, narrow screens.
    async page(browser) {
        const page = await open(browser);
        expect("focus when the page opens", (await read(page)).focus, "line");
        // With a mouse and a keyboard, the hint names the keys.
        const { hints } = await words(page);
        expect("hints shown", hints.length, 1);
        for (const key of ["Enter", "Ctrl-D", "Esc"]) {
            if (!hints[0].includes(key)) throw new Failure(`the hint names no ${key}: ${visible(hints[0])}`);
        }
        const facts = await page.evaluate(() => ({
            lang: document.documentElement.lang,
            title: document.title,
            log: document.getElementById("transcript").getAttribute("role"),
            // The icon a browser takes: a link whose rel names "icon", held in the page.
            icon: document.querySelector("link[rel~=icon]")?.href.startsWith("data:image/svg+xml,") ?? false,
            // What the page loaded besides itself, as the browser's own record has it.
            loaded: performance.getEntriesByType("resource").map(entry => entry.name),
        }));
        expect("language", facts.lang, "ro");
        expect("title", facts.title, "puteri2: puterile lui 2 dintre două numere");
        expect("the transcript's role", facts.log, "log");
        expect("an icon of its own, in the page", facts.icon, true);
        const beyond = url => url !== pageUrl && !url.startsWith("blob:") && !url.startsWith("data:");
        expect("resources loaded beyond the page", facts.loaded.filter(beyond).join(" "), "");
        if (page.requests !== null) expect("requests beyond the page", page.requests.filter(beyond).join(" "), "");
        // Other modules, run by Pornește din nou in place of the page's own (module, in its script).
        const runModule = bytes => page.evaluate(array => {
            module = new WebAssembly.Module(new Uint8Array(array));
            document.getElementById("again").click();
        }, [...bytes]);
        // One that cannot be instantiated ends the run with a message, and Pornește din nou is offered.
        await runModule(callAndExit("elsewhere", "", [], "env"));
        const broken = await settle(page);
        expect("state after a module that cannot be instantiated", broken.state, "ended");
        if (!broken.status.startsWith(say("failed", { message: "" }))) {
            throw new Failure(`the status after a module that cannot be instantiated: ${visible(broken.status)}`);
        }
        expect("focus after a module that cannot be instantiated", broken.focus, "again");
        // One that exits with what clock_time_get, which the layer lacks, returned: ENOSYS, and the function named.
        await runModule(callAndExit("clock_time_get", "ili", [0, 0n, 64]));
        const lacking = await settle(page);
        expectEnded("the status after a WASI function the page lacks", lacking.status, 52,
                    say("missing", { names: "clock_time_get" }));
        expect("focus after a WASI function the page lacks", lacking.focus, "again");
        // The licences, behind a control of their own: the module's released notice as it stands.
        const licences = await page.evaluate(() => {
            const details = document.getElementById("licences");
            details.querySelector("summary").click();
            return { label: details.querySelector("summary").textContent, open: details.open,
                     notice: document.getElementById("notice").textContent };
        });
        expect("the licences' control", licences.label, "Licențe");
        expect("the licences shown after a click", licences.open, true);
        expect("the notice on the page", licences.notice,
               readFileSync(pagePath.replace(/\.html$/, "-wasi-NOTICE.txt"), "utf8"));
        // puteri2's licence comes first: the notice's first copyright line is in it.
        const licence = readFileSync(new URL("../../LICENSE", import.meta.url), "utf8");
        const at = licences.notice.indexOf(licence);
        if (at === -1 || licences.notice.indexOf("Copyright") !== at + licence.indexOf("Copyright")) {
            throw new Failure("the notice on the page does not open with puteri2's licence");
        }
        for (const width of [360, 320]) {
            await page.resize(width, 640);
            expect(`pixels beyond the right edge at ${width} pixels`, await page.evaluate(overflow), 0);
        }
        // Closed, then opened from the keyboard in a short window: Licențe scrolls into view.
        await page.evaluate(() => { document.getElementById("licences").open = false; });
        await page.resize(320, 480);
        await expectLicencesShown(page, async () => {
            await page.evaluate(() => document.querySelector("#licences summary").focus());
            await page.press("Enter");
        });
        await page.close();
        // Without JavaScript: the page in a frame whose sandbox runs no script, as a browser with JavaScript off
        // shows it. Only the message shows, at the top of the page's column.
        const frame = await browser.newPage("about:blank");
        await frame.resize(1024, 640);
        const noscript = await frame.evaluate(html => new Promise(resolve => {
            const box = Object.assign(document.createElement("iframe"), { srcdoc: html, width: 1000, height: 600 });
            box.setAttribute("sandbox", "allow-same-origin");
            box.onload = () => {
                const doc = box.contentDocument;
                const [main, message] = [doc.querySelector("main"), doc.querySelector(".needs-script")];
                const inner = element => {
                    const rect = element.getBoundingClientRect(), style = getComputedStyle(element);
                    return { left: rect.left + parseFloat(style.paddingLeft),
                             top: rect.top + parseFloat(style.paddingTop) };
                };
                resolve({ shown: doc.body.innerText.replace(/\s+/g, " ").trim(),
                          message: message?.innerText.replace(/\s+/g, " ").trim() ?? null,
                          at: message && [message.getBoundingClientRect().left, message.getBoundingClientRect().top]
                              .map(Math.round).join(" "),
                          column: [inner(main).left, inner(main).top].map(Math.round).join(" ") });
            };
            document.body.append(box);
        }), pageHtml);
        if (!/JavaScript/.test(noscript.message ?? "")) {
            throw new Failure(`without JavaScript, no message names it: ${visible(String(noscript.message))}`);
        }
        expect("what shows without JavaScript", noscript.shown, noscript.message);
        expect("where the message shows without JavaScript (left, top)", noscript.at, noscript.column);
        await frame.close();
    },

    // Served from 127.0.0.1: the dialogue runs; nothing asked for but the page, no console error, no CSP breach.
    async served(browser) {
        const requests = [];
        const server = createServer((request, response) => {
            requests.push(request.url);
            if (request.url !== "/puteri2.html") return response.writeHead(404).end();
            response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" }).end(readFileSync(pagePath));
        });
        await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
        try {
            const complaints = [];
            // Breaches are noted from the start where the client can (puppeteer), else once the page has loaded.
            const watch = () => {
                window.breaches ??= [];
                document.addEventListener("securitypolicyviolation", event => breaches.push(event.violatedDirective));
            };
            const page = await browser.newPage(`http://127.0.0.1:${server.address().port}/puteri2.html`, {
                beforeLoad: async tab => {
                    tab.on("console", message => {
                        if (["error", "warn", "warning"].includes(message.type())) complaints.push(message.text());
                    });
                    await tab.evaluateOnNewDocument(watch);
                },
            });
            if (page.puppeteer === null) await page.evaluate(watch);
            const shown = await typeInput(page, dialogueCase(casesFolder, "one_to_ten").stdin);
            expect("the transcript", shown.transcript, sample);
            expectEnded("the status", shown.status, 0);
            await new Promise(resolve => setTimeout(resolve, said.limit_quiet * 1000));  // a late request, as an icon's
            expect("breaches of the content security policy", await page.evaluate(() => breaches.join(" ")), "");
            expect("what the browser asked the server for", requests.join(" "), "/puteri2.html");
            expect("errors and warnings in the console", complaints.join(" | "), "");
            await page.close();
        } finally {
            server.close();
        }
    },

    // Chromium's phone: a 360-pixel touch screen, taps and an on-screen keyboard, no Ctrl and no Esc.
    async touch(browser) {
        if (engine !== "chromium") throw new Failure("the touch check runs in Chromium's device emulation only");
        const major = browser.version.match(/\d+/)[0];  // a phone's browser of this Chromium's version
        const page = await open(browser, {
            beforeLoad: phone => phone.emulate({
                userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
                    `Chrome/${major}.0.0.0 Mobile Safari/537.36`,
                viewport: { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
            }),
        });
        const phone = page.puppeteer;
        const tap = selector => phone.tap(selector);
        const tapped = async selector => { await tap(selector); return settle(page); };
        // An on-screen keyboard hands the field whole text; its Enter key is the one key it presses.
        const keyboard = text => phone.keyboard.sendCharacter(text);
        const facts = await page.evaluate(() => ({
            touch: matchMedia("(pointer: coarse)").matches && navigator.maxTouchPoints > 0,
            width: window.innerWidth,
            smallest: Math.min(...[...document.querySelectorAll("button, #line")].filter(e => !e.hidden)
                .map(e => e.getBoundingClientRect().height)),
        }));
        expect("a touch screen", facts.touch, true);
        expect("the viewport's width", facts.width, 360);
        expect("pixels beyond the right edge", await page.evaluate(overflow), 0);
        if (facts.smallest < 24) throw new Failure(`a control is ${facts.smallest} pixels tall, too small to tap`);
        // No key a phone lacks: the hint names the buttons instead, and no label names a key.
        const { hints, buttons } = await words(page);
        expect("hints shown", hints.length, 1);
        for (const key of ["Ctrl", "Esc", "Enter"]) {
            if (`${hints[0]} ${buttons.join(" ")}`.includes(key)) {
                throw new Failure(`on a touch screen the hint or a label names ${key}: ${visible(hints[0])}`);
            }
        }
        for (const label of buttons) {
            if (!hints[0].includes(label)) throw new Failure(`the hint does not name ${label}: ${visible(hints[0])}`);
        }
        await tap("#line");
        expect("focus after a tap on the field", (await read(page)).focus, "line");
        await keyboard("1");
        await phone.keyboard.press("Enter");
        expectField("after 1 and Enter", await settle(page), "b");
        // One tap on Nu mai am numere sends 10 as Enter does, then ends the input.
        await keyboard("10");
        let now = await tapped("#end-input");
        expect("the first run", now.transcript, `${promptA}1\n${promptB}10\n${header}\n${firstPowers}`);
        expectEnded("the first run's status", now.status, 0);
        now = await tapped("#again");
        expect("the transcript after a tap on Pornește din nou", now.transcript, promptA);
        await startLongScan(page, async text => {
            await tap("#line");
            await keyboard(text);
            await phone.keyboard.press("Enter");
        });
        await keyboard("9");
        expectField("during the scan", await read(page), null);
        await tap("#stop");
        await expectStopped(page, "a tap on Oprește");
        await expectLicencesShown(page, () => tap("#licences summary"));
    },
};

if (!(check in checks)) {
    console.error(`unknown check ${check}; the checks: ${Object.keys(checks).join(", ")}`);
    exit(2);
}
const { paths, looked } = find(engine);
if (paths === null) skip(said, `no ${engine} on this machine (looked for ${looked})`);
if (!existsSync(join(modulesFolder, "node_modules", ".package-lock.json"))) {
    skip(said, `the browser clients are not installed in ${modulesFolder} (the test web.browser_modules says why); ` +
         "with network access, run: cmake --build <build folder> --target browser-modules");
}
const browser = await launch(engine, modulesFolder);
try {
    console.log(`${engine}: ${browser.version}`);
    await checks[check](browser);
    console.log(`${check} in ${engine}: passed`);
} catch (error) {
    console.error(`FAILED: ${check} in ${engine}: ${error instanceof Failure ? error.message : error.stack}`);
    process.exitCode = 1;
} finally {
    await browser.close();
}
