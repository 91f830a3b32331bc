#!/usr/bin/env bash
# The browser tests (node's test runner, puppeteer-core, the system's Chromium) against the
# page in build/web/site. Skipped, with exit code 77, where there is no web build
# (tools/web.sh), no Chromium or no node packages (tools/web.sh --tests installs both).
set -euo pipefail
cd "$(dirname "$0")"
site=${TOYROOM_WEB_SITE:-../../build/web/site}
why=""
[ -f "$site/toyroom.wasm" ] || why="no web build in $site (tools/web.sh)"
[ -n "$why" ] || [ -d node_modules/puppeteer-core ] || why="no node packages (tools/web.sh --tests)"
[ -n "$why" ] || [ -n "${TOYROOM_CHROMIUM:-}" ] || command -v chromium >/dev/null ||
  command -v chromium-browser >/dev/null || why="no chromium on PATH"
if [ -n "$why" ]; then
  echo "skipped: $why"
  exit 77
fi
# One browser at a time: the page's frames are what the tests wait on.
exec node --test --test-concurrency=1
