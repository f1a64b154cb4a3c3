// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the schematic for every device pixel ratio the module exports (pictureRatios), as the page
// draws it in Debian's Chromium with its font, into web/pictures/schematic-<ratio>x.png, which
// the page carries. Run it after a change of the drawing; schematic.test.js tells when it is due.
//   node tests/web/draw_schematic_pictures.js      (the folder scripts/web.sh builds)
import {writeFileSync} from "node:fs";

import {launch, serve, site} from "./browser.js";

const pictures = new URL("../../web/pictures/", import.meta.url).pathname;
const server = await serve(site);
const browser = await launch("pl-PL");
try {
  const page = await browser.newPage();
  await page.goto(server.url);
  await page.waitForSelector("html[data-ready=true]");
  const drawn = await page.evaluate(async () => {
    const module = await createFerrowid();
    const build = document.getElementById("loader").src;  // the build's files are beside it
    module.renderLabelGlyph = (await import(new URL("schematic.js", build))).renderLabelGlyph;
    await document.fonts.load('16px "Ferrowid Sans"');
    return module.pictureRatios().map((ratio) => {
      const drawing = module.drawSchematic(ratio);
      const canvas = document.createElement("canvas");
      canvas.width = drawing.width;
      canvas.height = drawing.height;
      canvas.getContext("2d").putImageData(
          new ImageData(new Uint8ClampedArray(drawing.pixels), drawing.width, drawing.height),
          0, 0);
      return {ratio, png: canvas.toDataURL("image/png").split(",")[1]};
    });
  });
  for (const {ratio, png} of drawn) {
    writeFileSync(`${pictures}schematic-${ratio}x.png`, Buffer.from(png, "base64"));
    console.log(`${pictures}schematic-${ratio}x.png`);
  }
} finally {
  await browser.close();
  await server.close();
}
