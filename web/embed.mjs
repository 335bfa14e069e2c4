// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Makes the self-contained page from its template: the Worker's code as it stands, and the
// WASI module in base64, so that the page needs no other file and loads nothing.
//
//   node embed.mjs <template.html> <worker.js> <module.wasm> <page.html>
import { readFile, writeFile } from "node:fs/promises";
import { argv } from "node:process";

const [template, worker, module, page] = argv.slice(2);
let html = await readFile(template, "utf8");
const fill = (placeholder, text) => {
    if (!html.includes(placeholder)) throw new Error(`${template} has no ${placeholder} placeholder`);
    html = html.replace(placeholder, () => text);
};
const workerSource = (await readFile(worker, "utf8")).trimEnd();
// The Worker's code sits in a script element, which the first "</script" would end.
if (/<\/script/i.test(workerSource)) throw new Error(`${worker} holds "</script", which would end its element`);
fill("@WORKER_SOURCE@", workerSource);
fill("@MODULE_BASE64@", (await readFile(module)).toString("base64").replace(/.{1,76}/g, "$&\n").trimEnd());
await writeFile(page, html);
