// SPDX-FileCopyrightText: 2026 The puteri2 authors
// SPDX-License-Identifier: MIT
// The console harness (console.cpp): a Windows program under Wine in a pseudo-terminal,
// its screen read through libvterm. Built only where the Windows program is tested.
#pragma once

#include "driver.hpp"

namespace driver {

// A Windows program at a console, as a person sees it: started alone in a console of its
// own (a double-click) it asks for Enter after its result and waits for it, and an Enter
// typed ahead does not answer; sharing the console of cmd (shared), it ends by itself.
// With refused, it is typed what it must refuse.
void run_console(const texts& said, const std::vector<std::string>& command, bool refused, bool shared);

}  // namespace driver
