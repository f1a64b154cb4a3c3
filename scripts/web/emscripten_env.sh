# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the web scripts: Debian's Emscripten runs its JavaScript tools on the host's Node,
# which finds Debian's acorn only here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
