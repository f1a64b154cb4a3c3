#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when README.md, CONTRIBUTING.md or a document of docs/ names something that is not in
the source tree: a path or a script in code (`scripts/web.sh`, a command in a code block), a
file by its bare name (`keys.test.js`), or a link to a document or to one of its headings.

    python3 named_paths.py <source tree>
"""
import glob
import os
import re
import sys

# First path components that name what a build, an install, a package or the user's machine
# holds, not the source tree.
ELSEWHERE = re.compile(r"^(build[^/]*|release|man|share|licences|corpus-copy|~|\.\.|)$")
# Bare file names the build makes.
BUILT = {"ferrowid.js"}
# Kinds of file that a bare name in a document means as one of the tree's own.
SOURCE_SUFFIXES = (".cpp", ".h", ".js", ".mjs", ".py", ".sh", ".cmake", ".md", ".nsi")
SKIPPED_FOLDERS = {".git", "node_modules"}


def tree_files(root):
    """Every file's name under the root, build folders left out."""
    names = set()
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [
            name
            for name in subfolders
            if name not in SKIPPED_FOLDERS
            and not (folder == root and ELSEWHERE.match(name))
        ]
        names.update(files)
    return names


def heading_anchors(text):
    """The anchors a forge gives the document's headings."""
    anchors = set()
    for heading in re.findall(r"^#+ (.+)$", text, re.MULTILINE):
        anchor = re.sub(r"[^\w\- ]", "", heading.strip().lower()).replace(" ", "-")
        anchors.add(anchor)
    return anchors


def code_of(text):
    """The text of the fenced code blocks and the inline code spans."""
    blocks = re.findall(r"^```[^\n]*\n(.*?)^```", text, re.MULTILINE | re.DOTALL)
    prose = re.sub(r"^```[^\n]*\n.*?^```", "", text, flags=re.MULTILINE | re.DOTALL)
    return blocks + re.findall(r"`([^`\n]+)`", prose)


def named_in_code(code):
    """The words of code that name a path or a file."""
    for word in re.split(r"[\s\"'()\[\],;=|&]+", code):
        word = word.rstrip(".:")
        if word.startswith("./"):
            word = word[2:]
        if not word or "://" in word or "<" in word or word.startswith(("-", "$")):
            continue
        yield word


def faults_in(root, document, names):
    path = os.path.join(root, document)
    with open(path, encoding="utf-8") as file:
        text = file.read()
    faults = []
    for code in code_of(text):
        for word in named_in_code(code):
            if "/" in word:
                if ELSEWHERE.match(word.split("/")[0]):
                    continue
                if not glob.glob(os.path.join(root, word)):
                    faults.append(f"`{word}` is not in the tree")
            elif word.endswith(SOURCE_SUFFIXES) and word not in BUILT and word not in names:
                faults.append(f"`{word}` is no file of the tree")
    for target in re.findall(r"\]\(([^)\s]+)\)", text):
        if re.match(r"^[a-z]+:", target):
            continue
        file_part, _, anchor = target.partition("#")
        linked = os.path.normpath(os.path.join(os.path.dirname(path), file_part)) if file_part else path
        if not os.path.exists(linked):
            faults.append(f"the link {target} leads to no file")
        elif anchor and linked.endswith(".md"):
            with open(linked, encoding="utf-8") as file:
                if anchor not in heading_anchors(file.read()):
                    faults.append(f"the link {target} leads to no heading")
    return [f"{document}: {fault}" for fault in faults]


def main():
    root = os.path.abspath(sys.argv[1])
    documents = ["README.md", "CONTRIBUTING.md"]
    documents += sorted(os.path.relpath(path, root) for path in glob.glob(os.path.join(root, "docs", "*.md")))
    names = tree_files(root)
    faults = [fault for document in documents for fault in faults_in(root, document, names)]
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"{len(documents)} documents name only what the tree holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
