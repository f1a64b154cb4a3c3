# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader sees it over AT-SPI: the roles of its panels and pictures, and the
notifications that announce a value becoming overloaded or in order again while a field is typed
into. Runs the program on an X server of its own; start it inside its own session bus
(dbus-run-session), which starts the accessibility bus."""

import os
import subprocess
import sys
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv.pop(1)
TIMEOUT_SECONDS = 60


def wait_until(condition, what):
    """Runs the event loop until the condition holds."""
    deadline = time.monotonic() + TIMEOUT_SECONDS
    context = GLib.MainContext.default()
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        GLib.timeout_add(50, lambda: False)
        context.iteration(True)


def start_x_server():
    reader, writer = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(writer), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[writer])
    os.close(writer)
    with os.fdopen(reader) as display:
        return server, ":" + display.readline().strip()


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.announcements = []
        cls.renamed = []
        # Listening before the program starts, so that it sends these events from the first.
        pyatspi.Registry.registerEventListener(cls.on_showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(cls.on_renamed,
                                               "object:property-change:accessible-name")
        cls.server, cls.display = start_x_server()
        environment = dict(os.environ, DISPLAY=cls.display, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
        cls.program = subprocess.Popen([PROGRAM], env=environment)
        cls.application = None
        wait_until(cls.find_window, "the window in the accessibility tree")

    @classmethod
    def tearDownClass(cls):
        cls.program.terminate()
        cls.program.wait()
        cls.server.terminate()
        cls.server.wait()

    @classmethod
    def find_window(cls):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "ferrowid":
                frames = [child for child in application if child.getRoleName() == "frame"]
                if frames and frames[0].getState().contains(pyatspi.STATE_SHOWING):
                    cls.application = application
                    return True
        return False

    @classmethod
    def on_showing(cls, event):
        if event.detail1 and event.source.getRoleName() == "notification":
            # What a screen reader reads of a notification: the labels inside it.
            labels = [child for child in event.source if child.getRoleName() == "label"]
            for label in labels:
                label.clear_cache()
            cls.announcements.append(" | ".join(label.name for label in labels))

    @classmethod
    def on_renamed(cls, event):
        if event.source.getRoleName() == "label":
            cls.renamed.append(event.source)

    def find(self, role, name):
        found = pyatspi.findDescendant(
            self.application, lambda node: node.getRoleName() == role and node.name == name)
        self.assertIsNotNone(found, f"{role} {name!r}")
        return found

    def test_roles(self):
        pictures = [
            "Schemat tłumika Pi: wejście We, R1 do masy, R2 szeregowo, R3 do masy, wyjście Wy",
            "żółty = przekr. o ponad 20%",
            "czerwony = przekr. o ponad 50%",
        ]
        for name in pictures:
            self.find("image", name)
        # The two panels that hold the rest: the schematic's and the three groups'.
        self.assertEqual(self.find("image", pictures[0]).parent.getRoleName(), "panel")
        self.assertEqual(self.find("panel", "Dane").parent.getRoleName(), "panel")
        # The window is the one frame: nothing inside it passes for a window.
        frames = pyatspi.findAllDescendants(self.application,
                                            lambda node: node.getRoleName() == "frame")
        self.assertEqual([frame.name for frame in frames], ["Ferrowid"])

    def test_children_come_in_reading_order(self):
        # Every container's children in the tree come as the eye reads them: row by row from the
        # top, left to right within a row, where two share a row when one's middle lies within
        # the other's height.
        frame = [child for child in self.application if child.getRoleName() == "frame"][0]
        checked = 0
        for container in pyatspi.findAllDescendants(frame, lambda node: node.childCount > 1):
            extents = [child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                       for child in container]
            for before, after in zip(extents, extents[1:]):
                same_row = (before.y <= after.y + after.height / 2 <= before.y + before.height or
                            after.y <= before.y + before.height / 2 <= after.y + after.height)
                with self.subTest(container=container.name, after=(after.x, after.y)):
                    self.assertTrue(same_row and before.x <= after.x or
                                    not same_row and after.y > before.y,
                                    f"{before} before {after}")
            checked += 1
        self.assertGreater(checked, 3)

    def test_overload_changes_are_announced_as_they_happen(self):
        # WFSmax 1.3, then Rwewn = 500 instead of Robc's 50: two values rise above 20 %.
        self.find("scroll bar", "WFSmax").queryValue().currentValue = 1.3
        self.drain_events()
        self.assertEqual(self.announcements, [])
        choice = self.find("radio button", "Rwewn =").queryAction()
        choice.doAction([choice.getName(i) for i in range(choice.nActions)].index("Toggle"))
        self.drain_events()
        self.assertEqual(self.announcements, [
            "Uwe_przep [V]: przekr. o ponad 20%; Pwe_rozw [W]: przekr. o ponad 20%"])

        # Typed key by key: 5000 and 500 keep the overloads and say nothing; 50 ends them; 5 makes
        # the other two values rise instead.
        field = self.find("text", "Rwewn =")
        field.queryComponent().grabFocus()
        window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Ferrowid$"],
            env=dict(os.environ, DISPLAY=self.display), check=True, capture_output=True,
            text=True).stdout.split()[0]
        self.xdotool("windowfocus", "--sync", window)
        for key, text in [("End", "500"), ("0", "5000"), ("BackSpace", "500"),
                          ("BackSpace", "50"), ("BackSpace", "5")]:
            self.xdotool("key", key)
            wait_until(lambda: field.queryText().getText(0, -1) == text, f"Rwewn = {text}")
            self.drain_events()
        self.assertEqual(self.announcements, [
            "Uwe_przep [V]: przekr. o ponad 20%; Pwe_rozw [W]: przekr. o ponad 20%",
            "Uwe_przep [V]: w normie; Pwe_rozw [W]: w normie",
            "Iwe_przet [A]: przekr. o ponad 20%; Pwe_zw [W]: przekr. o ponad 20%",
        ])

    def test_power_change_reports_only_the_names_that_changed(self):
        # A new Pnad changes the powers, voltages and currents; the resistors and the
        # attenuation keep their names, and a screen reader hears nothing of them.
        labels = pyatspi.findAllDescendants(self.application,
                                            lambda node: node.getRoleName() == "label")
        before = {label: label.name for label in labels}
        self.drain_events()
        self.renamed.clear()
        field = self.find("text", "Pnad [W]")
        field.queryEditableText().setTextContents("200")
        wait_until(lambda: field.queryText().getText(0, -1) == "200", "Pnad = 200")
        self.drain_events()
        for label in labels:
            label.clear_cache()
        changed = {label.name for label in labels if label.name != before[label]}
        self.assertTrue(any(name.startswith("Pwe_zw [W]") for name in changed), changed)
        self.assertEqual({label.name for label in self.renamed}, changed)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=self.display),
                       check=True)

    @staticmethod
    def drain_events():
        """Handles the events that arrived: the program sends an input's events before it
        answers the next question about it."""
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)


if __name__ == "__main__":
    unittest.main(warnings="ignore")  # pyatspi calls libatspi's deprecated names
