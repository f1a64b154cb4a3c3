# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The font the page serves, as its style sheet names it: a cut of Liberation Sans may not bear
the reserved name "Liberation", and must keep the copyright notice and the licence.

    FERROWID_WEB_SITE=build-web-page/web/site python3 tests/web/served_font_test.py"""
import os
import re
import unittest
from pathlib import Path

from fontTools.ttLib import TTFont

SITE = Path(os.environ.get("FERROWID_WEB_SITE",
                           Path(__file__).parents[2] / "build-web-page/web/site"))
SOURCE = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
RESERVED = "Liberation"
COPYRIGHT, FAMILY, DESCRIPTION, LICENCE, LICENCE_URL = 0, 1, 10, 13, 14


def build_folder():
    """The folder of the build's files beside the page: the style sheet, the font, its licence."""
    return next(SITE.glob("build-*"))


def served_face():
    """The family and file of the style sheet's @font-face."""
    build = build_folder()
    css = (build / "style.css").read_text(encoding="utf-8")
    face = re.search(r"@font-face\s*{([^}]*)}", css).group(1)
    family = re.search(r'font-family:\s*"([^"]+)"', face).group(1)
    file = re.search(r'url\("([^"]+)"\)', face).group(1)
    return family, build / file


class ServedFontTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.family, path = served_face()
        cls.names = {record.nameID: record.toUnicode() for record in TTFont(path)["name"].names}
        cls.source_names = {record.nameID: record.toUnicode()
                            for record in TTFont(SOURCE)["name"].names}

    def test_no_name_bears_the_reserved_name(self):
        self.assertNotIn(RESERVED, self.family)
        for name_id, text in self.names.items():
            if name_id != DESCRIPTION:
                with self.subTest(name_id=name_id):
                    self.assertNotIn(RESERVED, text)

    def test_style_sheet_family_is_the_fonts(self):
        self.assertEqual(self.family, self.names[FAMILY])

    def test_copyright_and_licence_are_the_sources(self):
        for name_id in COPYRIGHT, LICENCE, LICENCE_URL:
            with self.subTest(name_id=name_id):
                self.assertEqual(self.names.get(name_id), self.source_names[name_id])

    def test_description_says_what_it_was_cut_from(self):
        self.assertIn("Liberation Sans", self.names.get(DESCRIPTION, ""))

    def test_licence_text_is_served(self):
        text = (build_folder() / "OFL-1.1.txt").read_text(encoding="utf-8")
        self.assertIn("SIL OPEN FONT LICENSE Version 1.1", text)


if __name__ == "__main__":
    unittest.main()
