// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on any screen. Where the browser's window is as wide as the window, it stands at
// 100 %, or on a touch screen is enlarged to the width so that every control is a finger's
// target. Where it is narrower, as on a phone, the top-level panels stack in one column, top to
// bottom, and a panel of groups gives each group a row of its own: each part keeps its inner
// layout and is enlarged (a picture reduced) to the width. The parts and their widths are read
// from the controls as the layout table placed them, so that the window written into the page
// at build time is fitted before it is first shown, and the live window in the same way.
const kLargest = 2;      // no part is enlarged more
const kGap = 8;          // beside the stacked parts
const kTouchMenu = 1.5;  // the menu bar stacked on a touch screen

const placed = (element) => ({
  top: parseFloat(element.style.top),
  left: parseFloat(element.style.left),
  width: parseFloat(element.style.width),
});

// The parts a narrow screen stacks: each top-level panel, or the groups of a panel of groups.
function markParts(client) {
  const parts = [];
  const panels = [...client.children].filter((element) => element.classList.contains("c"))
      .sort((a, b) => placed(a).top - placed(b).top);
  panels.forEach((panel, index) => {
    panel.style.order = String(index);
    const groups = [...panel.children].filter((element) => element.localName === "section")
        .sort((a, b) => placed(a).top - placed(b).top || placed(a).left - placed(b).left);
    if (groups.length === 0) {
      panel.classList.add("stacked-part");
      parts.push({element: panel, width: placed(panel).width});
      return;
    }
    panel.classList.add("group-column");
    groups.forEach((group, order) => {
      group.style.order = String(order);
      group.classList.add("stacked-part");
      parts.push({element: group, width: placed(group).width});
    });
  });
  return parts;
}

let fit = null;  // fits the window that fitToScreen was last given

// Fits the window whose client area the layout table sets `clientWidth` wide to the screen, now
// and whenever the screen's width or its pointer changes.
export function fitToScreen(windowElement, menuBar, clientWidth) {
  const touch = matchMedia("(pointer: coarse)");
  const parts = markParts(windowElement.querySelector(".client"));
  if (fit === null) {
    window.addEventListener("resize", () => fit());
    touch.addEventListener("change", () => fit());
  }
  fit = () => {
    const width = document.documentElement.clientWidth;
    const stacked = width < clientWidth;
    windowElement.classList.toggle("stacked", stacked);
    windowElement.style.zoom =
        !stacked && touch.matches ? String(Math.min(width / clientWidth, kLargest)) : "";
    menuBar.style.zoom = stacked && touch.matches ? String(kTouchMenu) : "";
    for (const {element, width: partWidth} of parts) {
      element.style.zoom =
          stacked ? String(Math.min((width - 2 * kGap) / partWidth, kLargest)) : "";
    }
  };
  fit();
  windowElement.classList.add("fitted");
}
