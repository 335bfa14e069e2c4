# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# In a source tarball, the time of the commit it was made from, in seconds since 1970:
# git archive writes it in (export-subst, see .gitattributes). In a clone this holds
# git's placeholder instead, and the time comes from git itself.
set(puteri2_archived_commit_time "$Format:%ct$")
