// The canvas in the browser: its backing store, what the browser's WebGL
// is, and the 2D context the game's frames are put on where WebGL is not
// drawn by a graphics card.
//
// SDL backs the canvas with its CSS size times the pixel ratio it asks for
// here, when the window is made and at every resize: the screen's own
// ratio, but never more than the picture needs to be drawn at its own
// resolution. On a tablet at device scale 2 that is a quarter of the
// screen's pixels or fewer, and the page scales the canvas up; each frame
// has that many fewer pixels to fill.
mergeInto(LibraryManager.library, {
  $backingPicture: { width: 0, height: 0 },

  engine_limit_backing_store__deps: ['$backingPicture'],
  engine_limit_backing_store: function (width, height) {
    backingPicture.width = width;
    backingPicture.height = height;
  },

  // What the browser's WebGL is, asked on canvases of its own (the game's
  // keeps the first kind of context it is given): 0 drawn by a graphics
  // card, 1 drawn in software or much slower than it could be (no card, or
  // one the browser will not use), 2 no WebGL at all. A browser is to refuse
  // a context asked for with `failIfMajorPerformanceCaveat` in software, but
  // Chromium's headless shell, for one, grants one of SwiftShader's; where
  // the browser names what draws it, a software rasterizer's name says so
  // too. Each context asked for is lost at once, so it holds nothing.
  $webGlKind: { known: null },
  $askWebGl__deps: ['$webGlKind'],
  $askWebGl: function () {
    if (webGlKind.known !== null) return webGlKind.known;
    var SOFTWARE = /swiftshader|llvmpipe|softpipe|lavapipe|software|basic render driver/i;
    function ask(attributes) {
      var context = null;
      try {
        context = document.createElement('canvas').getContext('webgl', attributes);
      } catch (error) { /* no WebGL */ }
      if (!context) return null;
      // Firefox names it as the renderer, others through their debugging extension.
      var named = context.getExtension('WEBGL_debug_renderer_info');
      var renderer = context.getParameter(context.RENDERER) + ' ';
      if (named) renderer += context.getParameter(named.UNMASKED_RENDERER_WEBGL);
      var lose = context.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
      return { software: SOFTWARE.test(renderer) };
    }
    var fast = ask({ failIfMajorPerformanceCaveat: true });
    webGlKind.known = fast ? (fast.software ? 1 : 0) : ask({}) ? 1 : 2;
    return webGlKind.known;
  },

  // Asked as soon as the game's code is in, while its WebAssembly and files
  // are still on their way: a browser's first WebGL context can take a
  // tenth of a second and more to make (Chromium's software one does).
  engine_webgl_kind__deps: ['$askWebGl'],
  engine_webgl_kind__postset: 'if (typeof document != "undefined") setTimeout(askWebGl, 0);',
  engine_webgl_kind: function () {
    return askWebGl();
  },

  // The WebGL context SDL makes next keeps its pixels from one frame to the
  // next (rather than being cleared for each), so a frame redraws only what
  // changed.
  engine_keep_drawing_buffer__deps: ['$EGL'],
  engine_keep_drawing_buffer: function () {
    EGL.contextAttributes.preserveDrawingBuffer = true;
  },

  emscripten_get_device_pixel_ratio__deps: ['$backingPicture'],
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function () {
    var screen = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    var canvas = Module['canvas'];
    if (!backingPicture.width || !backingPicture.height || !canvas) return screen;
    var shown = canvas.getBoundingClientRect();
    if (!(shown.width > 0 && shown.height > 0)) return screen;
    // The ratio at which the picture, fitted whole into the canvas, gets
    // one backing pixel for each of its own.
    var needed = Math.max(backingPicture.width / shown.width, backingPicture.height / shown.height);
    return Math.min(screen, needed);
  },

  // The canvas's 2D context, opaque (composited without blending), made at
  // the first frame; `lost` once the browser has dropped its pixels.
  $canvasScreen: { canvas: null, context: null, lost: false },

  // Puts `width` x `height` RGBA pixels from the game's memory at `pixels`
  // on the canvas at (x, y). 0 when the canvas has no 2D context to take them.
  engine_put_pixels__deps: ['$canvasScreen'],
  engine_put_pixels: function (pixels, width, height, x, y) {
    var canvas = Module['canvas'];
    if (canvasScreen.canvas !== canvas) {
      canvasScreen.canvas = canvas;
      canvasScreen.context = canvas ? canvas.getContext('2d', { alpha: false }) : null;
      if (canvas) canvas.addEventListener('contextrestored', function () { canvasScreen.lost = true; });
    }
    if (!canvasScreen.context) return 0;
    var data = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    canvasScreen.context.putImageData(new ImageData(data, width, height), x, y);
    return 1;
  },

  // 1 when the canvas lost its pixels since the last call (the browser
  // dropped its context and gave it back empty).
  engine_canvas_lost_pixels__deps: ['$canvasScreen'],
  engine_canvas_lost_pixels: function () {
    var lost = canvasScreen.lost;
    canvasScreen.lost = false;
    return lost ? 1 : 0;
  },
});
