// What the page looks like to the tests: every colour pair it draws, measured in the page, the
// contrast of a pair, and the pair as people with each kind of colour blindness see it.
'use strict';

// Every pair the page draws, from the computed styles of what is shown: each text against what
// lies behind it, and each frame, grid line and border against the colour on its other side.
// Runs in the page.
function colour_pairs() {
  const parse = (text) => {
    const m = /rgba?\(([^)]*)\)/.exec(text);
    if (!m) return null;
    const p = m[1].split(/[\s,/]+/).filter(Boolean).map(Number);
    return [p[0], p[1], p[2], p.length > 3 ? p[3] : 1];
  };
  const over = (top, under) => top.slice(0, 3).map((v, i) => v * top[3] + under[i] * (1 - top[3]));
  // The colour behind an element: its own background over its ancestors'.
  const behind = (element) => {
    const chain = [];
    for (let e = element; e; e = e.parentElement) chain.unshift(e);
    let colour = [255, 255, 255];
    for (const e of chain) {
      const c = parse(getComputedStyle(e).backgroundColor);
      if (c && c[3] > 0) colour = over(c, colour);
    }
    return colour;
  };
  const shown = (e) => e.getClientRects().length > 0 && !e.closest('.sr-only, select, noscript') &&
    getComputedStyle(e).visibility !== 'hidden';
  const pairs = [];
  const add = (kind, element, fg, bg, extra = {}) => {
    const c = parse(fg);
    if (!c || c[3] === 0) return;
    const name = (element.id ? '#' + element.id : element.tagName.toLowerCase()) +
      (element.className && typeof element.className === 'string' ? '.' + element.className.trim().split(/\s+/).join('.') : '');
    pairs.push({ kind, name, fg: over(c, bg), bg, ...extra });
  };
  for (const element of document.body.querySelectorAll('*')) {
    if (!shown(element)) continue;
    const style = getComputedStyle(element);
    const hasText = [...element.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()) ||
      (element.tagName === 'INPUT' && element.type === 'text' && element.value);
    const bg = behind(element);
    if (hasText) {
      add('text', element, style.color, bg, {
        size: parseFloat(style.fontSize), bold: Number(style.fontWeight) >= 700,
      });
    }
    if (style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) > 0) {
      const inside = parseFloat(style.outlineOffset) < 0;
      add('mark', element, style.outlineColor, inside ? bg : behind(element.parentElement));
    }
    if (style.borderTopStyle !== 'none' && parseFloat(style.borderTopWidth) > 0 && element.parentElement) {
      add('border', element, style.borderTopColor, behind(element.parentElement));
      add('border', element, style.borderTopColor, bg);
    }
  }
  return pairs;
}

// The relative luminance of an sRGB colour and the contrast of two, as WCAG 2 defines them.
function linear(v) {
  const s = v / 255;
  return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
}
function luminance(rgb) {
  const [r, g, b] = rgb.map(linear);
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
function contrast(a, b) {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

// Machado, Oliveira and Fernandes (2009), at full severity, on linear RGB.
const kVisions = {
  protanopia: [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]],
  deuteranopia: [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.01182, 0.04294, 0.968881]],
  tritanopia: [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602], [0.004733, 0.691367, 0.3039]],
};
function seen_by(vision, rgb) {
  const lin = rgb.map(linear);
  const out = kVisions[vision].map((row) => Math.min(1, Math.max(0, row[0] * lin[0] + row[1] * lin[1] + row[2] * lin[2])));
  return out.map((v) => 255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * v ** (1 / 2.4) - 0.055));
}

// What a pair needs: 4.5:1 for text, 3:1 for large text (24 px, or 18.66 px bold) and for marks.
function needed(pair) {
  if (pair.kind !== 'text') return 3;
  return pair.size >= 24 || (pair.bold && pair.size >= 18.66) ? 3 : 4.5;
}

module.exports = { colour_pairs, contrast, seen_by, needed, kVisions };
