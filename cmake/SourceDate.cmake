# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# In a source tarball, its commit's time, which git archive writes in (export-subst); in a clone,
# git's placeholder.
set(puteri2_archived_commit_time "$Format:%ct$")
