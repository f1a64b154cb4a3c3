#!/usr/bin/env bash
# Sets up what building and running needs, builds the program and starts Ferrowid.
set -euo pipefail
setup_for=run
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build_dir/app/ferrowid"
