// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// The three browser engines behind one small interface, so that every check runs the same
// in each: Chromium and Firefox (Debian's chromium and firefox-esr) through puppeteer-core,
// WebKit (WebKitGTK's MiniBrowser, from Debian's webkit2gtk-driver) through its WebDriver
// with selenium-webdriver. Both clients come from the lock file; neither downloads a
// browser or a driver, as each is given the machine's own.
//
//   find(engine).paths                                     // null if the engine is missing
//   const browser = await launch(engine, modulesFolder);
//   const page = await browser.newPage(url);
//   await page.evaluate(fn, ...args); await page.waitFor(fn, timeout, ...args);
//   await page.type(text); await page.press("Enter" | "Tab" | "Escape"); await page.ctrlD();
//   await page.paste(text); await page.resize(width, height); page.requests; page.puppeteer
//   await browser.close();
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

// A field's new value as a paste puts it there: all at once, with one input event.
function pasteInto(text) {
    const field = document.activeElement;
    field.value += text;
    field.dispatchEvent(new InputEvent("input", { inputType: "insertFromPaste", data: text, bubbles: true }));
}

// A client package, from the node_modules that npm ci filled from the lock file.
const client = (modulesFolder, name) =>
    createRequire(join(resolve(modulesFolder), "node_modules", "resolve-from-here.js"))(name);

async function launchPuppeteer(engine, [executablePath], modulesFolder) {
    const puppeteer = client(modulesFolder, "puppeteer-core");
    const profile = mkdtempSync(join(tmpdir(), `puteri2-${engine}-`));
    const options = { executablePath, headless: true, userDataDir: profile };
    if (engine === "firefox") {
        options.browser = "firefox";
    } else {
        // As the machine's closed network wants it: no background requests, no sandbox for root.
        options.args = ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                        "--disable-component-update", "--disable-sync", "--disable-quic"];
    }
    const browser = await puppeteer.launch(options);
    return {
        version: (await browser.version()).replace(/^HeadlessChrome/, "Chromium"),
        async newPage(url, { beforeLoad } = {}) {
            const page = await browser.newPage();
            const requests = [];
            page.on("request", request => requests.push(request.url()));
            if (beforeLoad) await beforeLoad(page);
            await page.goto(url);
            return {
                puppeteer: page,
                requests,
                evaluate: (fn, ...args) => page.evaluate(fn, ...args),
                waitFor: (fn, timeout, ...args) => page.waitForFunction(fn, { timeout, polling: 50 }, ...args),
                type: text => page.keyboard.type(text),
                press: key => page.keyboard.press(key),
                async ctrlD() {
                    await page.keyboard.down("Control");
                    await page.keyboard.press("d");
                    await page.keyboard.up("Control");
                },
                paste: text => page.evaluate(pasteInto, text),
                resize: (width, height) => page.setViewport({ width, height }),
                close: () => page.close(),
            };
        },
        async close() {
            await browser.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

// A port no one listens on, for the WebDriver server.
function freePort() {
    return new Promise((resolve, reject) => {
        const server = createServer().listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        }).on("error", reject);
    });
}

async function launchWebKit([driverPath, browserPath], modulesFolder) {
    const { Builder, Key } = client(modulesFolder, "selenium-webdriver");
    const port = await freePort();
    const server = spawn(driverPath, [`--port=${port}`, "--host=127.0.0.1"], { stdio: ["ignore", "ignore", "inherit"] });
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
    const capabilities = await driver.getCapabilities();
    const keys = { Enter: Key.ENTER, Tab: Key.TAB, Escape: Key.ESCAPE };
    // WebDriver runs a script as the body of a function: a function is passed by its source.
    const evaluate = (fn, ...args) => driver.executeScript(`return (${fn}).apply(null, arguments);`, ...args);
    return {
        version: `WebKitGTK ${capabilities.get("browserVersion")}`,
        async newPage(url) {
            await driver.get(url);
            return {
                puppeteer: null,
                requests: null,
                evaluate,
                async waitFor(fn, timeout, ...args) {
                    const end = Date.now() + timeout;
                    while (!(await evaluate(fn, ...args))) {
                        if (Date.now() > end) throw new Error(`waiting for ${fn} timed out after ${timeout} ms`);
                        await driver.sleep(50);
                    }
                },
                type: text => driver.actions().sendKeys(text).perform(),
                press: key => driver.actions().sendKeys(keys[key]).perform(),
                ctrlD: () => driver.actions().keyDown(Key.CONTROL).sendKeys("d").keyUp(Key.CONTROL).perform(),
                paste: text => evaluate(pasteInto, text),
                resize: (width, height) => driver.manage().window().setRect({ width, height }),
                close: async () => {},
            };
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
