#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page as scripts/web.sh does and packs its folder as
# build-web-page/package/ferrowid-<version>-web.zip, whose one folder, ferrowid-<version>-web,
# is what a static web host serves. Fixed modes, times (SOURCE_DATE_EPOCH, by default the last
# commit's) and order, so that the same page gives the same zip. Prints the zip's path.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../ci/common.sh"
ensure_packages zip strip-nondeterminism
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(source_date_epoch)}
export SOURCE_DATE_EPOCH

site=$(bash "$root/scripts/web.sh" --build-only | tail -n 1)
build=$(dirname "$(dirname "$site")")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=ferrowid-$version-web
package=$build/package
rm -rf "$package"
mkdir -p "$package/$name"
cp -R "$site"/. "$package/$name/"
chmod -R u=rwX,go=rX "$package/$name"
find "$package/$name" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
zip_file=$package/$name.zip
(cd "$package" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -D "$zip_file" -@)
strip-nondeterminism --type zip --timestamp "$SOURCE_DATE_EPOCH" "$zip_file"
echo "$zip_file"
