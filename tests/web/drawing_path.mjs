// The page draws through WebGL where a graphics card draws the browser's
// WebGL, and in software onto a 2D canvas where the browser says its WebGL
// is drawn in software (refusing a context asked for without a major
// performance caveat, or naming a software rasterizer) or has none; either
// way the title shows and a real tap on its start button opens the menu, and
// the console says which way. Each browser is made to answer as one with or
// without a card, since this machine's differ (Chromium's headless shell
// grants a SwiftShader context even to a page that asks for none in
// software, WebKit names every card "Apple GPU", Firefox headless has no WebGL).
// Run: scripts/web test tests/web/drawing_path.mjs
export default async function ({ newPage, check, skip, addInitScript, gameUrl }) {
  const SOFTWARE = 'WINDOW: drawing in software onto a 2D canvas: ';
  const browsers = [
    { name: 'with a graphics card', caveat: 'ignored', renderer: 'Apple GPU', context: 'webgl',
      line: 'WINDOW: drawing through WebGL' },
    { name: 'that refuses WebGL without a performance caveat', caveat: 'refused', renderer: null, context: '2d',
      line: SOFTWARE },
    { name: 'that names a software rasterizer', caveat: 'ignored', renderer: 'llvmpipe (LLVM 19.1.7, 256 bits)',
      context: '2d', line: SOFTWARE },
  ];
  for (const browser of browsers) {
    const { page, started, waitFor, tap } = await newPage();
    addInitScript(({ caveat, renderer }) => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
        if (attributes && attributes.failIfMajorPerformanceCaveat) {
          if (caveat === 'refused') return null;
          attributes = { ...attributes, failIfMajorPerformanceCaveat: false };
        }
        return getContext.call(this, kind, attributes);
      };
      if (!window.WebGLRenderingContext) return;
      const NAMED = { UNMASKED_VENDOR_WEBGL: 0x9245, UNMASKED_RENDERER_WEBGL: 0x9246 };
      const getExtension = WebGLRenderingContext.prototype.getExtension;
      WebGLRenderingContext.prototype.getExtension = function (name) {
        return name === 'WEBGL_debug_renderer_info' ? renderer && NAMED : getExtension.call(this, name);
      };
      const getParameter = WebGLRenderingContext.prototype.getParameter;
      WebGLRenderingContext.prototype.getParameter = function (name) {
        return name === NAMED.UNMASKED_RENDERER_WEBGL && renderer ? renderer : getParameter.call(this, name);
      };
    }, browser);
    const what = 'in a browser ' + browser.name;
    const said = [];
    page.onConsole((line) => { if (line.startsWith('WINDOW: drawing')) said.push(line); });
    await page.goto(gameUrl(['--lang', 'en']));
    if (!check(await started(), what + ', the game starts')) continue;
    const seen = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      // A canvas gives back the context it holds and nothing of another kind.
      const context = canvas.getContext('webgl') || canvas.getContext('webgl2') ? 'webgl'
        : canvas.getContext('2d') ? '2d' : 'none';
      return { context, webgl: !!document.createElement('canvas').getContext('webgl') };
    });
    if (browser.context === 'webgl' && !seen.webgl) {
      skip('drawing through WebGL: the browser makes no WebGL context here');
      continue;
    }
    // Heard by now: the driver hears the page's lines while it waits on the title.
    await waitFor('expect scene Scene.Welcome\nexpect img_start_btn visible', what + ', the title shows');
    const line = said.join(' | ');
    check(line.startsWith(browser.line), what + ', the console says how the game draws (' + line + ')');
    if (browser.context === '2d' && seen.webgl)
      check(line.endsWith("the browser's WebGL is drawn in software"), what + ', and why');
    check(seen.context === browser.context, what + ', the canvas holds a ' + browser.context + ' context (' + seen.context + ')');
    // The canvas's pixels, read back: the title has many colours, a canvas nothing reached one.
    const colours = await page.evaluate(() => {
      const small = document.createElement('canvas');
      small.width = 32;
      small.height = 32;
      const context = small.getContext('2d');
      context.drawImage(document.getElementById('canvas'), 0, 0, 32, 32);
      const data = context.getImageData(0, 0, 32, 32).data;
      const seen = new Set();
      for (let i = 0; i < data.length; i += 4) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      return seen.size;
    });
    check(colours >= 16, what + ', the canvas shows the title (' + colours + ' colours)');
    await tap('img_start_btn');
    await waitFor('expect scene Scene.Menu', what + ', the start button opens the menu');
  }
}
