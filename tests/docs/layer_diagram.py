#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when the Mermaid diagram of CONTRIBUTING.md's Layout section draws other folders or
other arrows than its layer table allows, the table that layer_dependencies holds the includes
to. A node is a folder, labelled with its row's path ("ui/controls/"); an arrow `a --> b & c`
runs from a folder to those it may use; an arrow to a subgraph runs to every folder in it.

    python3 layer_diagram.py <source tree>
"""
import os
import re
import sys


def layout_section(root):
    with open(os.path.join(root, "CONTRIBUTING.md"), encoding="utf-8") as file:
        text = file.read()
    start = text.find("\n## Layout\n")
    if start == -1:
        sys.exit("CONTRIBUTING.md has no Layout section")
    end = text.find("\n## ", start + 1)
    return text[start : end if end != -1 else len(text)]


def table_arrows(section):
    """The folders of the table and the arrows from each to those it may use. "all of the
    above" is every folder of the rows above, as layer_dependencies reads it."""
    folders, arrows = [], set()
    for line in section.splitlines():
        cells = line.split("|")
        if not line.startswith("|") or len(cells) < 5:
            continue
        covered = re.findall(r"`([^`]+)`", cells[1])
        if not covered:
            continue
        if "all of the above" in cells[3]:
            may_use = [folder for folder in folders if folder.endswith("/")]
        else:
            may_use = re.findall(r"`([^`]+)`", cells[3])
        for path in covered:
            arrows.update((path, used) for used in may_use)
        folders.extend(covered)
    return set(folders), arrows


def diagram_arrows(section):
    """The folders the diagram draws and its arrows, subgraphs expanded."""
    match = re.search(r"```mermaid\n(.*?)```", section, re.DOTALL)
    if not match:
        sys.exit("CONTRIBUTING.md's Layout section has no Mermaid diagram")
    labels, groups, open_groups, edges = {}, {}, [], []
    for line in match.group(1).splitlines():
        line = line.strip()
        if node := re.fullmatch(r'(\w+)\["([^"]+)"\]', line):
            labels[node.group(1)] = node.group(2)
            for group in open_groups:
                groups[group].append(node.group(1))
        elif group := re.fullmatch(r"subgraph (\w+).*", line):
            open_groups.append(group.group(1))
            groups[group.group(1)] = []
        elif line == "end":
            open_groups.pop()
        elif edge := re.fullmatch(r"(\w+) --> (\w+(?: & \w+)*)", line):
            edges.extend((edge.group(1), target) for target in edge.group(2).split(" & "))
        elif line and not line.startswith(("flowchart", "%%")):
            sys.exit(f"the diagram's line is neither a folder, a subgraph nor an arrow: {line}")
    arrows, unknown = set(), []
    for user, target in edges:
        for used in groups.get(target, [target]):
            if user not in labels or used not in labels:
                unknown.append(f"{user} --> {used}")
            else:
                arrows.add((labels[user], labels[used]))
    if unknown:
        sys.exit("the diagram's arrows name no folder: " + ", ".join(unknown))
    return set(labels.values()), arrows


def main():
    section = layout_section(sys.argv[1])
    table_folders, table = table_arrows(section)
    diagram_folders, diagram = diagram_arrows(section)
    faults = [f"the table's {folder} is not drawn" for folder in sorted(table_folders - diagram_folders)]
    faults += [f"the drawn {folder} is no row of the table" for folder in sorted(diagram_folders - table_folders)]
    faults += [f"the table lets {a} use {b}; the diagram draws no arrow" for a, b in sorted(table - diagram)]
    faults += [f"the diagram draws {a} --> {b}; the table does not allow it" for a, b in sorted(diagram - table)]
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"the diagram draws the table's {len(table_folders)} folders and {len(table)} arrows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
