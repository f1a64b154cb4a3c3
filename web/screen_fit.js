// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on any screen, from the layout table. Where the browser's window is as wide as the
// window, it stands at 100 %, or on a touch screen is enlarged to the width so that every control
// is a finger's target. Where it is narrower, as on a phone, the table's top-level panels stack in
// one column, top to bottom, and a panel of groups gives each group a row of its own: each part
// keeps its inner layout from the table and is enlarged (a picture reduced) to the width.
const kLargest = 2;      // no part is enlarged more
const kGap = 8;          // beside the stacked parts
const kTouchMenu = 1.5;  // the menu bar stacked on a touch screen

export function fitToScreen(table, clientWidth, windowElement, menuBar) {
  const touch = matchMedia("(pointer: coarse)");
  const topLevel = table.filter((c) => c.parent === null).sort((a, b) => a.top - b.top);
  const parts = [];
  topLevel.forEach((panel, index) => {
    const element = document.getElementById(panel.name);
    element.style.order = String(index);
    const groups = table.filter((c) => c.parent === panel.name && c.kind === "TGroupBox")
        .sort((a, b) => a.top - b.top || a.left - b.left);
    if (groups.length === 0) {
      parts.push({c: panel, element});
      element.classList.add("stacked-part");
      return;
    }
    element.classList.add("group-column");
    groups.forEach((group, order) => {
      const groupElement = document.getElementById(group.name);
      groupElement.style.order = String(order);
      groupElement.classList.add("stacked-part");
      parts.push({c: group, element: groupElement});
    });
  });

  const fit = () => {
    const width = document.documentElement.clientWidth;
    const stacked = width < clientWidth;
    windowElement.classList.toggle("stacked", stacked);
    windowElement.style.zoom =
        !stacked && touch.matches ? String(Math.min(width / clientWidth, kLargest)) : "";
    menuBar.style.zoom = stacked && touch.matches ? String(kTouchMenu) : "";
    for (const {c, element} of parts) {
      element.style.zoom =
          stacked ? String(Math.min((width - 2 * kGap) / c.width, kLargest)) : "";
    }
  };
  fit();
  window.addEventListener("resize", fit);
  touch.addEventListener("change", fit);
}
