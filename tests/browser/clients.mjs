// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// Installs the browser tests' clients from the lock file (the target browser-modules). Where npm cannot reach its
// registry, this skips as each browser test then does, naming what to run once it can; any other failure fails.
//   node clients.mjs <cmake> <build folder> <tests build folder>
import { spawnSync } from "node:child_process";
import { argv, exit } from "node:process";
import { sharedWith, skip } from "./verdict.mjs";

const [cmake, buildFolder, testsFolder] = argv.slice(2);
const build = [cmake, ["--build", buildFolder, "--target", "browser-modules"]];
const run = spawnSync(...build, { encoding: "utf8" });
process.stdout.write(run.stdout ?? "");
process.stderr.write(run.stderr ?? "");
if (run.status === 0) exit(0);
const offline = /\b(ENOTCACHED|ENOTFOUND|EAI_AGAIN|ECONNREFUSED|ECONNRESET|ETIMEDOUT|ENETUNREACH)\b/;
if (offline.test(`${run.stdout}${run.stderr}`)) {
    skip(sharedWith(testsFolder), "npm could not reach its registry for the browser clients; with network access, " +
         `run: ${build.flat().join(" ")}`);
}
exit(1);
