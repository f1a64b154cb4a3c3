// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in headless Chromium: the window's layout from the module's table, the pass run
// by keystrokes, scroll keys and radio items, the boxes, the separator of the browser's language,
// accessibility and the offline reload.
import assert from "node:assert/strict";
import {createRequire} from "node:module";
import {after, before, describe} from "node:test";

import {launch, open, serve} from "./browser.js";
import {caption, chooseRg, colours, focusedId, it, notANumber, openBox, press, scrollTo, typeInto}
    from "./helpers.js";

const axePath = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

describe("the page under Polish", () => {
  let server, browser, page;
  before(async () => {
    server = await serve();
    browser = await launch("pl-PL");
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  it("opens with the default design, the comma as separator and the scroll bar focused",
      async () => {
        page = await open(browser, server.url);
        const shown = {
          LabelWFS: "1,1", LabelR1R3: "77,91", LabelR2: "109,1", LabelPR1: "70,43",
          LabelPR2: "41,57", LabelPR3: "12,22", LabelTlumdB: "13,22", LabelTlumU: "4,583",
          LabelTlumP: "21", LabelUwenom: "70,71", LabelIwenom: "1,414", LabelUweprzep: "74,08",
          LabelIweprzet: "1,482", LabelPweinf: "99,77", LabelPwe0: "99,77",
        };
        for (const [label, text] of Object.entries(shown))
          assert.equal(await caption(page, label), text, label);
        assert.equal(await colours(page), "----");
        assert.equal(await focusedId(page), "ScrollBarWFS");
        await page.close();
      });

  it("every control stands at its table place within 1 CSS pixel", async () => {
    page = await open(browser, server.url);
    const misplaced = await page.evaluate(async () => {
      const table = (await createFerrowid()).layoutTable();
      const byName = new Map(table.map((c) => [c.name, c]));
      const origin = document.getElementById("client").getBoundingClientRect();
      const absolute = (c) => {
        let left = c.left, top = c.top;
        for (let p = byName.get(c.parent); p; p = byName.get(p.parent)) {
          left += p.left;
          top += p.top;
        }
        return {left, top};
      };
      const wrong = [];
      const check = (id, expected, withSize) => {
        const r = document.getElementById(id).getBoundingClientRect();
        const actual = {left: r.left - origin.left, top: r.top - origin.top,
                        width: r.width, height: r.height};
        for (const key of withSize ? ["left", "top", "width", "height"] : ["left", "top"]) {
          if (Math.abs(actual[key] - expected[key]) > 1)
            wrong.push(`${id} ${key} ${actual[key]} instead of ${expected[key]}`);
        }
      };
      for (const c of table) {
        const at = absolute(c);
        // A label's size is its text's.
        check(c.name, {...at, width: c.width, height: c.height}, c.kind !== "TLabel");
        if (c.kind === "TLabeledEdit")  // its caption 3 pixels above it
          check(`${c.name}Label`, {left: at.left, top: at.top - 19}, false);
      }
      return {wrong, count: table.length};
    });
    assert.ok(misplaced.count > 40, "the table came from the module");
    assert.deepEqual(misplaced.wrong, []);
    await page.close();
  });

  // The same inputs as the desktop window's tests, with the captions and colours they expect;
  // each keystroke that leaves an invalid text opens exactly one box.
  const keystrokeCases = [
    {name: "Robc 75 scales R1", field: "LabeledEditRobc", keys: ["7", "5"],
     label: "LabelR1R3", caption: "116,9", boxes: []},
    {name: "Pnad 200 raises Uwe_nom", field: "LabeledEditPnad", keys: ["2", "0", "0"],
     label: "LabelUwenom", caption: "100", boxes: []},
    {name: "Robc with a comma", field: "LabeledEditRobc", keys: ["7", "5", ",", "0"],
     label: "LabelR1R3", caption: "116,9", boxes: []},
    {name: "Robc 0", field: "LabeledEditRobc", keys: ["0"],
     label: "LabelR1R3", caption: "77,91", boxes: ["Musi być Robc > 0"]},
    {name: "Robc emptied", field: "LabeledEditRobc", keys: ["Backspace"],
     label: "LabelR1R3", caption: "77,91", boxes: [notANumber("")]},
    {name: "Robc abc, a box per key", field: "LabeledEditRobc", keys: ["a", "b", "c"],
     label: "LabelR1R3", caption: "77,91",
     boxes: [notANumber("a"), notANumber("ab"), notANumber("abc")]},
    {name: "Robc 1e400 overflows", field: "LabeledEditRobc", keys: ["1", "e", "4", "0", "0"],
     label: "LabelR1R3", caption: "1,558E40",
     boxes: ["Floating point overflow."], closeKey: "Escape"},
    {name: "Robc with a point is not a number here", field: "LabeledEditRobc",
     keys: ["7", "."], label: "LabelR1R3", caption: "10,91", boxes: [notANumber("7.")]},
    {name: "Pnad moc", field: "LabeledEditPnad", keys: ["m"],
     label: "LabelUwenom", caption: "70,71", boxes: [notANumber("m")]},
    {name: "Rg -1 when typed", field: "EditRg", rg: 2, keys: ["-", "1"],
     label: "LabelPweinf", caption: "108", boxes: [notANumber("-"), "Musi być Rg >= 0"]},
    {name: "Rg ą", field: "EditRg", rg: 2, keys: ["ą"],
     label: "LabelPweinf", caption: "108", boxes: [notANumber("ą")]},
    {name: "Rg typed while not chosen", field: "EditRg", rg: 1, keys: ["x"],
     label: "LabelPweinf", caption: "99,77", boxes: []},
  ];
  for (const c of keystrokeCases) {
    it(`keystrokes: ${c.name}`, async () => {
      page = await open(browser, server.url);
      if (c.rg !== undefined)
        await chooseRg(page, c.rg);
      const boxes = await typeInto(page, c.field, c.keys, {closeKey: c.closeKey});
      assert.deepEqual(boxes, c.boxes);
      assert.equal(await caption(page, c.label), c.caption);
      await page.close();
    });
  }

  const scrollCases = [
    {name: "nine steps right give WFS 2", keys: Array(9).fill("ArrowRight"),
     wfs: "2", label: "LabelR1R3", caption: "186,6"},
    {name: "End gives 10 and a step beyond changes nothing", keys: ["End", "ArrowRight"],
     wfs: "10"},
    {name: "Home, Page Down and Arrow Up", keys: ["End", "Home", "PageDown", "PageDown", "ArrowUp"],
     wfs: "1,2"},
    {name: "a step below the minimum changes nothing", keys: ["ArrowLeft", "PageUp"], wfs: "1,1"},
  ];
  for (const c of scrollCases) {
    it(`scroll bar: ${c.name}`, async () => {
      page = await open(browser, server.url);
      await page.focus("#ScrollBarWFS");
      assert.deepEqual(await press(page, c.keys), []);
      assert.equal(await caption(page, "LabelWFS"), c.wfs);
      if (c.label)
        assert.equal(await caption(page, c.label), c.caption);
      await page.close();
    });
  }

  it("Tab goes through the tab stops in order and selects a field's text", async () => {
    page = await open(browser, server.url);
    const visited = [];
    for (let i = 0; i < 4; ++i) {
      await page.keyboard.press("Tab");
      visited.push(await page.evaluate(() => document.activeElement.id ||
                                              document.activeElement.name));
    }
    assert.deepEqual(visited, ["LabeledEditRobc", "LabeledEditPnad", "RadioGroupRg", "EditRg"]);
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    assert.equal(await focusedId(page), "LabeledEditPnad");
    assert.deepEqual(await press(page, ["3"]), []);
    assert.equal(await caption(page, "LabelUwenom"), "12,25");
    await page.close();
  });

  it("the scroll bar's arrow buttons step it", async () => {
    page = await open(browser, server.url);
    await page.click("#ScrollBarWFS .arrow.forward");
    await page.click("#ScrollBarWFS .arrow.forward");
    await page.click("#ScrollBarWFS .arrow.back");
    assert.equal(await caption(page, "LabelWFS"), "1,2");
    await page.close();
  });

  it("radio items: each choice recalculates, the arrow keys move the choice", async () => {
    page = await open(browser, server.url);
    await chooseRg(page, 0);
    assert.equal(await caption(page, "LabelIweprzet"), "1,556");
    await chooseRg(page, 2);
    assert.equal(await caption(page, "LabelPweinf"), "108");
    await page.keyboard.press("ArrowUp");
    assert.equal(await caption(page, "LabelPweinf"), "99,77");
    await page.close();
  });

  // The bands where the overloads cross 20 % and 50 %, as the desktop window shows them.
  const highlightCases = [
    {rg: 1, position: 14, colours: "----"}, {rg: 1, position: 15, colours: "Y---"},
    {rg: 1, position: 16, colours: "YY--"}, {rg: 1, position: 30, colours: "YR--"},
    {rg: 1, position: 31, colours: "RR--"}, {rg: 0, position: 13, colours: "-Y-Y"},
    {rg: 0, position: 15, colours: "-R-R"}, {rg: 2, position: 13, colours: "Y-Y-"},
    {rg: 2, position: 17, colours: "R-R-"},
  ];
  it("highlight colours follow the overloads", async () => {
    page = await open(browser, server.url);
    for (const c of highlightCases) {
      await chooseRg(page, c.rg);
      await scrollTo(page, c.position);
      assert.equal(await colours(page), c.colours, `Rg item ${c.rg}, position ${c.position}`);
    }
    // A change of overload is announced.
    await chooseRg(page, 1);
    await scrollTo(page, 15);
    assert.match(await caption(page, "announcer"), /Uwe_przep \[V\]: przekr\. o ponad 20%/);
    await page.close();
  });

  it("the menu: Alt+O shows the description, which Escape closes", async () => {
    page = await open(browser, server.url);
    await page.keyboard.down("Alt");
    await page.keyboard.press("KeyO");
    await page.keyboard.up("Alt");
    const box = await openBox(page);
    assert.ok(box.text.startsWith("Projektowanie tłumika PI"));
    assert.ok(box.text.endsWith("Wolmerak, 2003."));
    assert.equal(box.error, false);
    await page.keyboard.press("Escape");
    assert.equal(await openBox(page), null);
    assert.equal(await focusedId(page), "ScrollBarWFS");
    await page.close();
  });

  it("the menu: Alt+Z ends the program, also with an invalid text in a field", async () => {
    page = await open(browser, server.url);
    await typeInto(page, "LabeledEditRobc", ["x"]);
    // A window the page may close closes; a tab it may not close leaves for a blank page.
    const ended = Promise.race([
      new Promise((resolve) => page.once("close", resolve)),
      page.waitForNavigation(),
    ]);
    await page.keyboard.down("Alt");
    await page.keyboard.press("KeyZ");
    await page.keyboard.up("Alt");
    await ended;
    assert.ok(page.isClosed() || page.url() === "about:blank", page.url());
    if (!page.isClosed())
      await page.close();
  });

  it("axe-core finds no violation, with and without a box open", async () => {
    page = await open(browser, server.url);
    await page.addScriptTag({path: axePath});
    const run = () => page.evaluate(async () => (await axe.run()).violations.map(
        (v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`));
    assert.deepEqual(await run(), []);
    await page.click("#Oprogramie1");
    assert.deepEqual(await run(), []);
    await page.close();
  });
});

describe("the page under English", () => {
  it("the point is the separator", async () => {
    const server = await serve();
    const browser = await launch("en-US");
    try {
      const page = await open(browser, server.url);
      assert.equal(await caption(page, "LabelWFS"), "1.1");
      assert.equal(await caption(page, "LabelR1R3"), "77.91");
      assert.deepEqual(await typeInto(page, "LabeledEditRobc", ["7", ","]), [notANumber("7,")]);
    } finally {
      await browser.close();
      await server.close();
    }
  });
});

describe("the schematic, sharp at every device pixel ratio", () => {
  // At a ratio the page carries it drawn for, the browser takes that file before the module has
  // come; at another ratio the module draws it. Either way it has the screen's pixels and is
  // shown at its own size.
  const cases = [
    {ratio: 2, source: /\/schematic-2x\.png$/, pixels: [926, 398]},
    {ratio: 3, source: /\/schematic-3x\.png$/, pixels: [1389, 597]},
    {ratio: 1.1, source: /^blob:/, pixels: [509, 219]},
  ];
  for (const c of cases) {
    it(`at ${c.ratio}`, async () => {
      const server = await serve();
      const browser = await launch("pl-PL", {deviceScaleFactor: c.ratio});
      try {
        const page = await open(browser, server.url);
        await page.waitForFunction((source) => new RegExp(source).test(
            document.querySelector("#Image1 img").currentSrc), {}, c.source.source);
        const picture = await page.$eval("#Image1 img", async (img) => {
          await img.decode();
          const r = img.getBoundingClientRect();
          const shown = await createImageBitmap(await (await fetch(img.currentSrc)).blob());
          return {pixels: [shown.width, shown.height], shown: [r.width, r.height]};
        });
        assert.deepEqual(picture, {pixels: c.pixels, shown: [463, 199]});
      } finally {
        await browser.close();
        await server.close();
      }
    });
  }

  // The files are the module's drawing as this browser draws it with the page's font. A
  // browser's text may come out a pixel apart from another's; a change of the drawing moves far
  // more (tests/web/draw_schematic_pictures.js draws the files again).
  it("every file the page carries is the module's drawing", async () => {
    const server = await serve();
    const browser = await launch("pl-PL");
    try {
      const page = await open(browser, server.url);
      const files = await page.evaluate(async () => {
        const module = await createFerrowid();
        // The build's files are where its loader is.
        const build = document.getElementById("loader").src;
        module.renderLabelGlyph = (await import(new URL("schematic.js", build))).renderLabelGlyph;
        await document.fonts.load('16px "Ferrowid Sans"');
        return Promise.all(module.pictureRatios().map(async (ratio) => {
          const drawing = module.drawSchematic(ratio);
          const file = await createImageBitmap(
              await (await fetch(new URL(`schematic-${ratio}x.png`, build))).blob());
          const canvas = new OffscreenCanvas(file.width, file.height);
          const context = canvas.getContext("2d");
          context.drawImage(file, 0, 0);
          const pixels = context.getImageData(0, 0, file.width, file.height).data;
          let differing = 0;
          for (let i = 0; i < pixels.length && file.width === drawing.width; i += 4) {
            if (pixels[i] !== drawing.pixels[i] || pixels[i + 1] !== drawing.pixels[i + 1] ||
                pixels[i + 2] !== drawing.pixels[i + 2]) {
              ++differing;
            }
          }
          return {ratio, size: [file.width, file.height],
                  drawn: [drawing.width, drawing.height],
                  share: differing / (file.width * file.height)};
        }));
      });
      for (const file of files) {
        assert.deepEqual(file.size, file.drawn, `schematic-${file.ratio}x.png`);
        assert.ok(file.share < 0.002, `schematic-${file.ratio}x.png: ${file.share} of it differs`);
      }
    } finally {
      await browser.close();
      await server.close();
    }
  });
});

describe("offline", () => {
  it("after one visit the page reloads and works with the server gone", async () => {
    const server = await serve();
    const browser = await launch("pl-PL");
    try {
      const page = await open(browser, server.url);
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((resolve) =>
            navigator.serviceWorker.addEventListener("controllerchange", resolve, {once: true}));
        }
      });
      await server.close();
      await page.reload();
      await page.waitForSelector("html[data-ready=true]");
      assert.equal(await caption(page, "LabelR1R3"), "77,91");
      assert.deepEqual(await typeInto(page, "LabeledEditRobc", ["7", "5"]), []);
      assert.equal(await caption(page, "LabelR1R3"), "116,9");
    } finally {
      await browser.close();
    }
  });
});
