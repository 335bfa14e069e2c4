// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Makes the page, which loads nothing, from its template: the Worker's code as it stands, the module in base64 and
// its notice; the template's own comments, those that begin "<!-- Template:", are left out.
//   node embed.mjs <template.html> <worker.js> <module.wasm> <notice> <page.html>
import { readFile, writeFile } from "node:fs/promises";
import { argv } from "node:process";

const [template, worker, module, notice, page] = argv.slice(2);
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
// The notice as text in the page, every character shown as it stands.
const escaped = text => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
fill("@NOTICE@", escaped(await readFile(notice, "utf8")));
html = html.replace(/<!-- Template:[^]*?-->\n/g, "");
await writeFile(page, html);
