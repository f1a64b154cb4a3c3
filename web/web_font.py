# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's font, Ferrowid Sans: Liberation Sans Regular cut to the letters the page shows,
renamed and sent as WOFF2.

    web_font.py LiberationSans-Regular.ttf FerrowidSans-Regular.woff2

A cut font is a modified version under the SIL Open Font License, which may not keep the reserved
name "Liberation": the family, full, unique and PostScript names become Ferrowid Sans, the
description says which font it was cut from, and the copyright notice and the licence's
description and address stay. The glyphs and their metrics are the original's. The source's own
timestamp is kept, so that every build writes the same bytes."""
import sys

from fontTools import subset

# Basic Latin, Latin-1 and Latin Extended-A: every Polish letter; and the en and em dashes.
UNICODES = "U+0020-007E,U+00A0-017F,U+2013-2014"
COPYRIGHT, FAMILY, UNIQUE_ID, FULL_NAME, POSTSCRIPT_NAME = 0, 1, 3, 4, 6
DESCRIPTION, LICENCE, LICENCE_URL = 10, 13, 14
# Subfamily (2) and version (5) stay as they are; the trademark notice (7) is of the reserved
# name, which this font does not bear, and is left out with the rest.
KEPT_NAMES = [COPYRIGHT, FAMILY, 2, UNIQUE_ID, FULL_NAME, 5, POSTSCRIPT_NAME, LICENCE, LICENCE_URL]
WINDOWS_ENGLISH = (3, 1, 0x409)


def rename(name_table, source_version):
    new_names = {
        FAMILY: "Ferrowid Sans",
        UNIQUE_ID: f"Ferrowid Sans Regular {source_version}",
        FULL_NAME: "Ferrowid Sans",
        POSTSCRIPT_NAME: "FerrowidSans-Regular",
        DESCRIPTION: f"A subset of Liberation Sans Regular {source_version} with the Latin "
                     "letters of Ferrowid's web page, renamed as the SIL Open Font License "
                     "asks of a modified version.",
    }
    for name_id, text in new_names.items():
        name_table.setName(text, name_id, *WINDOWS_ENGLISH)


def main(source, output):
    options = subset.Options(flavor="woff2", name_IDs=KEPT_NAMES)
    # FontForge's own timestamps, which the browser never reads.
    options.drop_tables.append("FFTM")
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(UNICODES))
    subsetter.subset(font)
    version = font["name"].getDebugName(5).removeprefix("Version ")
    rename(font["name"], version)
    subset.save_font(font, output, options)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: web_font.py SOURCE.ttf OUTPUT.woff2")
    main(sys.argv[1], sys.argv[2])
