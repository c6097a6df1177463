// Runs inside the game's module before it starts: the player's documents
// folder on IndexedDB, the files a test hands the page, and the small
// helpers the engine's web pieces call.

// How long the start waits for the stored files before saying so.
var STARTUP_READ_MS = 5000;

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // Only a script run's wait hands the page back to the browser in the
  // middle of the game's code; SDL must not do so on its own (its frame swap
  // and its delays would, in a build that can).
  ENV.SDL_EMSCRIPTEN_ASYNCIFY = '0';

  // The service answers from the page's own origin (scripts/web serve puts
  // the stand-in service and the page together), over the page's scheme:
  // a page served over https may only call https.
  if (location.protocol === 'http:' || location.protocol === 'https:') {
    ENV.FRUITBEARS_SERVICE_SCHEME = location.protocol.slice(0, -1);
    ['FRUITBEARS_SERVICE_HOST', 'FRUITBEARS_STAGING_HOST', 'FRUITBEARS_ANALYTICS_HOST'].forEach(function (name) {
      ENV[name] = location.host;
    });
    ENV.FRUITBEARS_PROBE_URL = location.origin + '/';
  }

  // Files handed in before the start (the test driver's script files).
  var handed = window.fruitbearsFiles || {};
  Object.keys(handed).forEach(function (path) {
    var folder = path.substring(0, path.lastIndexOf('/'));
    if (folder) FS.mkdirTree(folder);
    FS.writeFile(path, handed[path]);
  });

  // The player's files survive reloads and restarts of the browser in
  // IndexedDB; the game starts once they are read back.
  FS.mkdir(DOCUMENTS);
  FS.mount(IDBFS, {}, DOCUMENTS);
  addRunDependency('documents');
  var stalled = setTimeout(function () { if (Module.onStartupStalled) Module.onStartupStalled(); }, STARTUP_READ_MS);
  FS.syncfs(true, function (error) {
    clearTimeout(stalled);
    if (error) console.log('DOCUMENTS: cannot read the stored files: ' + error);
    removeRunDependency('documents');
  });
});

// One write to IndexedDB at a time; a change during a write is written
// right after it, so the last change always lands.
var DOCUMENTS = '/documents';
var documentsSyncing = false;
var documentsDirty = false;
var documentsLeft = false;
Module.fruitbearsFlushDocuments = function () {
  if (documentsSyncing) {
    documentsDirty = true;
    return;
  }
  documentsSyncing = true;
  documentsDirty = false;
  FS.syncfs(false, function (error) {
    documentsSyncing = false;
    if (error) console.log('DOCUMENTS: cannot store the files: ' + error);
    if (documentsDirty) Module.fruitbearsFlushDocuments();
    else {
      if (documentsLeft) closeDocuments();
      if (Module.onDocumentsStored) Module.onDocumentsStored();
    }
  });
};

// The game writes every change at once (the engine asks after each), so a
// page that is hidden or left starts no write of its own: WebKit freezes a
// page it keeps for the back button right after 'pagehide', and a write
// frozen half-way keeps the database from every later page of the game,
// whose start waits for it for good. The connection closes there too (once
// a write under way is done), so a frozen page holds nothing; the next
// write, on a page shown again, opens it afresh.
function closeDocuments() {
  var db = IDBFS.dbs[DOCUMENTS];
  if (!db) return;
  delete IDBFS.dbs[DOCUMENTS];
  db.close();
}
window.addEventListener('pagehide', function () {
  documentsLeft = true;
  if (!documentsSyncing) closeDocuments();
});
window.addEventListener('pageshow', function () { documentsLeft = false; });

// A JavaScript text as a C string on the heap, which the caller frees.
Module.fruitbearsText = function (text) {
  var size = lengthBytesUTF8(text) + 1;
  var pointer = _malloc(size);
  stringToUTF8(text, pointer, size);
  return pointer;
};

// The browser's first language, a BCP 47 tag such as "zh-Hant-TW" (bounded).
Module.fruitbearsLanguage = function () {
  var tag = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  return Module.fruitbearsText(String(tag).slice(0, 64));
};

// Whether the browser asks pages for less motion: the game starts with it.
Module.fruitbearsLessMotion = function () {
  return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
};

// What kind of device the page is on, from what the browser says of itself.
// iPadOS asks for desktop pages and calls itself a Mac: a Mac with a touch
// screen is an iPad.
Module.fruitbearsModel = function () {
  var agent = navigator.userAgent || '';
  var model = /iPad/.test(agent) || (/Macintosh/.test(agent) && navigator.maxTouchPoints > 1) ? 'iPad'
    : /iPhone/.test(agent) ? 'iPhone'
    : /Android/.test(agent) ? (/Mobile/.test(agent) ? 'Android phone' : 'Android tablet')
    : 'Browser';
  return Module.fruitbearsText(model);
};
