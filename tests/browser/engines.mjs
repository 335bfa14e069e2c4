// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// The three engines behind one interface (find, launch; a page's evaluate, waitFor, type, press, ctrlD, paste,
// resize): Chromium and Firefox through puppeteer-core, WebKitGTK through selenium-webdriver; the machine's own.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { createServer } from "node:net";
import { arch, tmpdir } from "node:os";
import { join, resolve } from "node:path";

// Debian's multiarch folder for this processor, where WebKitGTK keeps its MiniBrowser.
const multiarch = {
    x64: "x86_64-linux-gnu", arm64: "aarch64-linux-gnu", ia32: "i386-linux-gnu", arm: "arm-linux-gnueabihf",
    ppc64: "powerpc64le-linux-gnu", s390x: "s390x-linux-gnu", riscv64: "riscv64-linux-gnu",
    mips64el: "mips64el-linux-gnuabi64", loong64: "loongarch64-linux-gnu",
}[arch];
// Where Debian installs each engine's programs: for each program, the paths it may have.
const candidates = {
    chromium: [["/usr/bin/chromium"]],
    firefox: [["/usr/bin/firefox-esr", "/usr/bin/firefox"]],
    webkit: [["/usr/bin/WebKitWebDriver"],
             ["4.1", "4.0"].map(api => `/usr/lib/${multiarch}/webkit2gtk-${api}/MiniBrowser`)],
};
export const engines = Object.keys(candidates);

// The engine's programs on this machine, or null with the paths looked at.
export function find(engine) {
    const paths = candidates[engine].map(choices => choices.find(path => existsSync(path)));
    return paths.every(Boolean) ? { paths } : { paths: null, looked: candidates[engine].flat().join(", ") };
}

// The page's interface over a client's evaluate: waitFor polls, and a paste puts the text in with one input event.
function page(evaluate, rest) {
    return {
        evaluate,
        async waitFor(fn, timeout, ...args) {
            const end = Date.now() + timeout;
            while (!(await evaluate(fn, ...args))) {
                if (Date.now() > end) throw new Error(`waiting for ${fn} timed out after ${timeout} ms`);
                await new Promise(resolve => setTimeout(resolve, 50));
            }
        },
        paste: text => evaluate(text => {
            const field = document.activeElement;
            field.value += text;
            field.dispatchEvent(new InputEvent("input", { inputType: "insertFromPaste", data: text, bubbles: true }));
        }, text),
        ...rest,
    };
}

// A client package, from the node_modules that npm ci filled from the lock file.
const client = (modulesFolder, name) =>
    createRequire(join(resolve(modulesFolder), "node_modules", "resolve-from-here.js"))(name);

async function launchPuppeteer(engine, [executablePath], modulesFolder) {
    const profile = mkdtempSync(join(tmpdir(), `puteri2-${engine}-`));
    // Chromium as the machine's closed network wants it: no background requests, no sandbox for root.
    const args = ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--disable-quic"];
    const browser = await client(modulesFolder, "puppeteer-core").launch({ executablePath, headless: true,
        userDataDir: profile, ...(engine === "firefox" ? { browser: "firefox" } : { args }) });
    return {
        version: (await browser.version()).replace(/^HeadlessChrome/, "Chromium"),
        async newPage(url, { beforeLoad } = {}) {
            const tab = await browser.newPage();
            const requests = [];
            tab.on("request", request => requests.push(request.url()));
            if (beforeLoad) await beforeLoad(tab);
            await tab.goto(url);
            const keys = tab.keyboard;
            return page((fn, ...args) => tab.evaluate(fn, ...args), {
                puppeteer: tab,
                requests,
                type: text => keys.type(text),
                press: key => keys.press(key),
                ctrlD: async () => { await keys.down("Control"); await keys.press("d"); await keys.up("Control"); },
                resize: (width, height) => tab.setViewport({ width, height }),
                close: () => tab.close(),
            });
        },
        async close() {
            await browser.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

async function launchWebKit([driverPath, browserPath], modulesFolder) {
    const { Builder, Key } = client(modulesFolder, "selenium-webdriver");
    const port = await new Promise((resolve, reject) => {  // one no one listens on, for the WebDriver server
        const free = createServer().on("error", reject).listen(0, "127.0.0.1", () => {
            const { port } = free.address();
            free.close(() => resolve(port));
        });
    });
    const server = spawn(driverPath, [`--port=${port}`, "--host=127.0.0.1"], { stdio: ["ignore", "ignore", 2] });
    const serverEnded = new Promise(resolve => server.once("exit", resolve));
    let driver = null;
    for (let attempt = 0; driver === null; ++attempt) {
        try {
            driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
                browserName: "MiniBrowser",
                "webkitgtk:browserOptions": { binary: browserPath, args: ["--automation"] },
            }).build();
        } catch (error) {
            // The server takes a moment to listen.
            if (attempt === 50 || server.exitCode !== null) throw error;
            await new Promise(resolve => setTimeout(resolve, 100));
        }
    }
    const keys = { Enter: Key.ENTER, Tab: Key.TAB, Escape: Key.ESCAPE };
    const send = text => driver.actions().sendKeys(text).perform();
    return {
        version: `WebKitGTK ${(await driver.getCapabilities()).get("browserVersion")}`,
        async newPage(url) {
            await driver.get(url);
            // WebDriver runs a script as the body of a function: a function is passed by its source.
            return page((fn, ...args) => driver.executeScript(`return (${fn}).apply(null, arguments);`, ...args), {
                puppeteer: null,
                requests: null,
                type: send,
                press: key => send(keys[key]),
                ctrlD: () => driver.actions().keyDown(Key.CONTROL).sendKeys("d").keyUp(Key.CONTROL).perform(),
                resize: (width, height) => driver.manage().window().setRect({ width, height }),
                close: async () => {},
            });
        },
        async close() {
            try {
                await driver.quit();
            } finally {
                server.kill();
                await serverEnded;
            }
        },
    };
}

// The engine's browser; find(engine) tells first whether this machine has it.
export async function launch(engine, modulesFolder) {
    const { paths } = find(engine);
    if (paths === null) throw new Error(`no ${engine} on this machine`);
    return engine === "webkit" ? launchWebKit(paths, modulesFolder) : launchPuppeteer(engine, paths, modulesFolder);
}
