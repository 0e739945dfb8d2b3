#!/bin/sh
# Runs page.test.mjs, or the test file $2, against the site in $1. Exits 77 (ctest: skipped)
# with the reason when something it needs is missing; with MYANCAL_BROWSER_REQUIRED set
# (./scripts/test) that is a failure instead. NODE picks another node, CHROMIUM another browser.
set -eu
site=$1
test_file=${2:-page.test.mjs}
here=$(cd "$(dirname "$0")" && pwd)
node=${NODE:-node}

skip() {
  echo "browser test skipped: $*" >&2
  [ -z "${MYANCAL_BROWSER_REQUIRED:-}" ] || exit 1
  exit 77
}

command -v "$node" >/dev/null 2>&1 || skip "no node on PATH (Debian: apt-get install nodejs npm)"
[ -n "${CHROMIUM:-}" ] || command -v chromium >/dev/null 2>&1 ||
  skip "no chromium on PATH (Debian: apt-get install chromium)"
[ -f "$site/index.html" ] || skip "no site in $site (./scripts/web build writes it)"
# Every package that package.json pins, at its pinned version.
stale=$(cd "$here" && "$node" -e '
  const pins = require("./package.json").devDependencies;
  for (const [name, pinned] of Object.entries(pins)) {
    let installed = "nothing";
    try { installed = require("./node_modules/" + name + "/package.json").version; } catch {}
    if (installed !== pinned) console.log(name + " " + pinned + " (node_modules holds " + installed + ")");
  }')
[ -z "$stale" ] || skip "tests/web/node_modules is out of date (cd tests/web && npm ci): $stale"
installed=$("$node" -p "require('$here/node_modules/playwright-core/package.json').version")

cd "$here"
echo "node $("$node" --version), playwright-core $installed, site $site"
MYANCAL_SITE=$site exec "$node" --test "$test_file"
