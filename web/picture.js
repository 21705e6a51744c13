// Picture files (*.OBR) as PNG images: rows of 81 bytes, "P" and 640 one-bit
// pixels, 1 where the pixel is background.  Background comes out white, drawing black.
"use strict";

window.suitePicture = {
  // The picture's rows as an ImageData, or a reason why the bytes are no picture.
  decode(bytes) {
    const record = 81;
    if (bytes.length === 0 || bytes.length % record !== 0)
      return { why: "the size is not a whole number of 81-byte rows" };
    const rows = bytes.length / record;
    const image = new ImageData(640, rows);
    for (let y = 0; y < rows; ++y) {
      if (bytes[y * record] !== 0x50) return { why: `row ${y + 1} does not start with P` };
      for (let x = 0; x < 640; ++x) {
        const bit = (bytes[y * record + 1 + (x >> 3)] >> (7 - (x & 7))) & 1;
        const v = bit ? 255 : 0;
        const i = (y * 640 + x) * 4;
        image.data[i] = image.data[i + 1] = image.data[i + 2] = v;
        image.data[i + 3] = 255;
      }
    }
    return { image };
  },

  // A PNG blob of the picture (a promise), or null with the reason in `why`.
  toPng(bytes) {
    const decoded = this.decode(bytes);
    if (!decoded.image) return Promise.reject(new Error(decoded.why));
    const canvas = document.createElement("canvas");
    canvas.width = decoded.image.width;
    canvas.height = decoded.image.height;
    canvas.getContext("2d").putImageData(decoded.image, 0, 0);
    return new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
  },
};
