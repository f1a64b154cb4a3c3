# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Names the service worker's cache after the build: the first 16 hexadecimal digits of a SHA-256
over the files it keeps, each name and content in the order sw.js lists them.

    service_worker_cache.py SITE

A build that changes any kept file gives sw.js a new cache name, and so new bytes: the browser
installs the new worker, which keeps the new build whole and drops the old one's cache."""
import hashlib
import pathlib
import re
import sys

CACHE_LINE = re.compile(r'^const kCache = "ferrowid[^"]*";', re.MULTILINE)
KEPT_FILES = re.compile(r"^const kFiles = \[(.*?)\];", re.MULTILINE | re.DOTALL)


def build_hash(site, files):
    digest = hashlib.sha256()
    for name in files:
        path = site / ("index.html" if name == "./" else name)
        digest.update(name.encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()[:16]


def main(site):
    worker = site / "sw.js"
    text = worker.read_text(encoding="utf-8")
    files = re.findall(r'"([^"]+)"', KEPT_FILES.search(text).group(1))
    name = f"ferrowid-{build_hash(site, files)}"
    stamped, count = CACHE_LINE.subn(f'const kCache = "{name}";', text)
    if count != 1:
        sys.exit("sw.js: no cache name to stamp")
    worker.write_text(stamped, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: service_worker_cache.py SITE")
    main(pathlib.Path(sys.argv[1]))
