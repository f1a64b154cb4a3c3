#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what building and running needs, builds the program and starts Ferrowid.
set -euo pipefail
setup_for=run
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build_dir/app/ferrowid"
