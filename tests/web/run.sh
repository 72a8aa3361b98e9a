#!/usr/bin/env bash
# The browser tests: builds the site (scripts/web --build-only), installs
# puppeteer-core from the lock file when it is missing, and runs every
# *.test.js with node's test runner in Debian's headless Chromium.
#
#   bash tests/web/run.sh DRUMASH_REPLAY DRUMASH_GLYPHS
#
# DRUMASH_REPLAY is the native drumash-replay the page is compared with,
# DRUMASH_GLYPHS the native drumash-glyphs that bakes the page's glyphs.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
export DRUMASH_REPLAY=${1:?usage: run.sh DRUMASH_REPLAY DRUMASH_GLYPHS}
glyphs_tool=${2:?usage: run.sh DRUMASH_REPLAY DRUMASH_GLYPHS}
export DRUMASH_SITE=$root/build-web/site

bash "$root/scripts/web" --build-only --glyphs-tool "$glyphs_tool"
cd "$here"
if ! npm ls --silent puppeteer-core > /dev/null 2>&1; then
  npm ci --no-audit --no-fund --silent
fi
exec node --test --test-concurrency=1 ./*.test.js
