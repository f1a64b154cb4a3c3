# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lays the built page out for serving, so that a browser never mixes two builds.

    versioned_site.py STAGE SITE

STAGE holds the page's files side by side, as the build makes them. SITE gets the page
(index.html), its manifest and its service worker (sw.js) at the top, under the names a visitor
and the browser ask for, and every other file in one folder named after the build:
build-<16 hexadecimal digits of a SHA-256 over those files' names and contents>. The page and the
manifest are rewritten to name the files in that folder; the scripts, the style sheet and the
loader name theirs relative to themselves, so they need no change. A new build is a new folder,
which every cache may keep for good.

The service worker is given the build's cache name, ferrowid-<hash over every file it keeps at
installation>, and the list of those files; the folder's name covers the rest. A change of any
file gives a new worker."""
import hashlib
import json
import pathlib
import re
import shutil
import sys

TOP = ("index.html", "sw.js", "manifest.webmanifest")
# Fetched only when asked for, and then kept: the schematic drawn for other screens than the one in
# use, and the font's licence, which the page does not load.
ON_DEMAND = re.compile(r"^(schematic-[\d.]+x\.png|.*\.txt)$")
CACHE_LINE = re.compile(r'^const kCache = "ferrowid";$', re.MULTILINE)
FILES_LINE = re.compile(r"^const kFiles = \[\];$", re.MULTILINE)


def digest(files):
    """16 hexadecimal digits of a SHA-256 over (name, content) pairs in the given order."""
    hash = hashlib.sha256()
    for name, content in files:
        hash.update(name.encode() + b"\0" + content + b"\0")
    return hash.hexdigest()[:16]


def in_folder(text, names, folder):
    """The text with every name of the folder's files, standing alone in an attribute, a list
    or a string, made folder/name (./name made ./folder/name, as a module's import must be)."""
    alternatives = "|".join(re.escape(name) for name in sorted(names, key=len, reverse=True))
    pattern = re.compile(rf'(?<=["\'\s,(])(\./)?({alternatives})(?=["\'\s,)])')
    return pattern.sub(lambda match: f"{match.group(1) or ''}{folder}/{match.group(2)}", text)


def main(stage, site):
    built = sorted(path.name for path in stage.iterdir() if path.is_file() and path.name not in TOP)
    contents = {name: (stage / name).read_bytes() for name in built}
    folder = f"build-{digest((name, contents[name]) for name in built)}"

    page = in_folder((stage / "index.html").read_text(encoding="utf-8"), built, folder)
    manifest = json.loads((stage / "manifest.webmanifest").read_text(encoding="utf-8"))
    for icon in manifest.get("icons", []):
        icon["src"] = f"{folder}/{icon['src']}"
    manifest_text = json.dumps(manifest, ensure_ascii=False, indent=2) + "\n"

    kept = [("./", page.encode()), ("manifest.webmanifest", manifest_text.encode())]
    kept += [(f"{folder}/{name}", contents[name]) for name in built if not ON_DEMAND.match(name)]
    worker = (stage / "sw.js").read_text(encoding="utf-8")
    worker, caches = CACHE_LINE.subn(f'const kCache = "ferrowid-{digest(kept)}";', worker)
    listed = json.dumps([name for name, _ in kept], indent=2).replace("\n]", ",\n]")
    worker, lists = FILES_LINE.subn(lambda _: f"const kFiles = {listed};", worker)
    if caches != 1 or lists != 1:
        sys.exit("sw.js: no cache name or file list to fill in")

    if site.exists():
        shutil.rmtree(site)
    (site / folder).mkdir(parents=True)
    for name in built:
        shutil.copy2(stage / name, site / folder / name)
    (site / "index.html").write_text(page, encoding="utf-8")
    (site / "manifest.webmanifest").write_text(manifest_text, encoding="utf-8")
    (site / "sw.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: versioned_site.py STAGE SITE")
    main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
