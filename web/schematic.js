// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The schematic is sharp on every screen: at a device pixel ratio that the page carries it drawn
// for, the browser takes that file from the picture's srcset, also when the ratio changes; at
// any other ratio, or when the file cannot be had (offline at a new ratio), the module draws it
// anew at that ratio, rather than the picture enlarged, its labels' glyphs from the page's font.
export function drawSharpSchematic(module, picture) {
  const carried = new Set([1, ...module.pictureRatios()]);
  const files = picture.srcset;
  let drawn = "";  // the module's drawing, while it is shown
  const show = (sources, url = "") => {
    picture.srcset = sources;
    if (drawn)
      URL.revokeObjectURL(drawn);
    drawn = url;
  };
  const draw = () => {
    const ratio = window.devicePixelRatio;
    const drawing = module.drawSchematic(ratio);
    const canvas = document.createElement("canvas");
    canvas.width = drawing.width;
    canvas.height = drawing.height;
    canvas.getContext("2d").putImageData(
        new ImageData(new Uint8ClampedArray(drawing.pixels), drawing.width, drawing.height), 0, 0);
    canvas.toBlob((blob) => {
      const url = URL.createObjectURL(blob);
      show(`${url} ${ratio}x`, url);
    });
  };
  const redraw = () => {
    if (!carried.has(window.devicePixelRatio))
      draw();
    else if (picture.srcset !== files)
      show(files);
  };
  picture.addEventListener("error", () => {
    if (picture.srcset === files)
      draw();
  });
  redraw();
  // The ratio changes with the browser's zoom and when the window moves to another screen.
  const watch = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
        .addEventListener("change", () => { redraw(); watch(); }, {once: true});
  };
  watch();
}

// The ink of one label glyph in the page's font at a pixel size: drawn black on white without
// smoothing where the canvas allows it, and cropped to the pixels darker than middle grey.
export function renderLabelGlyph(character, pixelSize) {
  const side = 4 * pixelSize;
  const canvas = new OffscreenCanvas(side, side);
  const context = canvas.getContext("2d", {willReadFrequently: true});
  context.fillStyle = "#fff";
  context.fillRect(0, 0, side, side);
  context.fillStyle = "#000";
  context.font = `${pixelSize}px "Ferrowid Sans"`;
  context.textBaseline = "alphabetic";
  context.fillText(character, side / 4, side / 2);
  const pixels = context.getImageData(0, 0, side, side).data;
  let left = side, top = side, right = -1, bottom = -1;
  const inked = (x, y) => pixels[(y * side + x) * 4] < 128;
  for (let y = 0; y < side; ++y) {
    for (let x = 0; x < side; ++x) {
      if (inked(x, y)) {
        left = Math.min(left, x); right = Math.max(right, x);
        top = Math.min(top, y); bottom = Math.max(bottom, y);
      }
    }
  }
  if (right < 0)
    return {width: 0, height: 0, ink: new Uint8Array(0)};
  const width = right - left + 1, height = bottom - top + 1;
  const ink = new Uint8Array(width * height);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x)
      ink[y * width + x] = inked(left + x, top + y) ? 1 : 0;
  return {width, height, ink};
}
