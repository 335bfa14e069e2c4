// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Makes the self-contained page: the page's template with the WASI module inside it, in
// base64, so that the page needs no other file and loads nothing.
//
//   node embed.mjs <template.html> <module.wasm> <page.html>
import { readFile, writeFile } from "node:fs/promises";
import { argv } from "node:process";

const [template, module, page] = argv.slice(2);
const base64 = (await readFile(module)).toString("base64").replace(/.{1,76}/g, "$&\n").trimEnd();
const html = await readFile(template, "utf8");
if (!html.includes("@MODULE_BASE64@")) {
    throw new Error(`${template} has no @MODULE_BASE64@ placeholder`);
}
await writeFile(page, html.replace("@MODULE_BASE64@", () => base64));
