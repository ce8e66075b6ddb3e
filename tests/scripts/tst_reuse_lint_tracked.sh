#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The vortena developers

# The licence check lints what git tracks: a file left untracked in a checkout
# does not fail it, and a tracked file without its licence does.
#   tst_reuse_lint_tracked.sh SCRIPT REUSE LICENCE
set -u
script=$1
reuse=$2
licence=$3
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

repo=$(mktemp -d "${TMPDIR:-/tmp}/vortena-reuse-test.XXXXXX")
trap 'rm -rf "$repo"' EXIT
mkdir -p "$repo/LICENSES"
cp "$licence" "$repo/LICENSES/GPL-3.0-or-later.txt"
# Spelt in two parts, so the licence check of this repository does not read
# the lines as this script's own.
tag=SPDX
printf '# %s-License-Identifier: GPL-3.0-or-later\n# %s-FileCopyrightText: 2026 The vortena developers\necho hello\n' \
    "$tag" "$tag" >"$repo/hello.sh"
git -C "$repo" init -q
git -C "$repo" add -A
git -C "$repo" -c user.name=test -c user.email=test@localhost commit -q -m start

"$script" "$reuse" "$repo" >/dev/null 2>&1 || fail "a clean checkout did not pass"

echo "a log without a licence" >"$repo/build.b8.log"
"$script" "$reuse" "$repo" >/dev/null 2>&1 || fail "an untracked file failed the check"

git -C "$repo" add build.b8.log
if "$script" "$reuse" "$repo" >/dev/null 2>&1; then
    fail "a tracked file without its licence passed"
fi

# Not a checkout: every file is the project's.
rm -rf "$repo/.git"
if "$script" "$reuse" "$repo" >/dev/null 2>&1; then
    fail "outside a checkout, a file without its licence passed"
fi

echo "$failures failed"
[ "$failures" -eq 0 ]
