// The canvas's drawing buffer and backing store in the browser.
//
// SDL backs the canvas with its CSS size times the pixel ratio it asks for
// here, when the window is made and at every resize: the screen's own
// ratio, but never more than the picture needs to be drawn at its own
// resolution. On a tablet at device scale 2 that is a quarter of the
// screen's pixels or fewer, and the page scales the canvas up; software GL
// fills a frame that much quicker.
mergeInto(LibraryManager.library, {
  $backingPicture: { width: 0, height: 0 },

  engine_limit_backing_store__deps: ['$backingPicture'],
  engine_limit_backing_store: function (width, height) {
    backingPicture.width = width;
    backingPicture.height = height;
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
});
