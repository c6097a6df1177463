// Runs inside the game's module before it starts: the player's documents
// folder on IndexedDB, the files a test hands the page, and the small
// helpers the engine's web pieces call.

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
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
  FS.mkdir('/documents');
  FS.mount(IDBFS, {}, '/documents');
  addRunDependency('documents');
  FS.syncfs(true, function (error) {
    if (error) console.log('DOCUMENTS: cannot read the stored files: ' + error);
    removeRunDependency('documents');
  });
});

// One write to IndexedDB at a time; a change during a write is written
// right after it, so the last change always lands.
var documentsSyncing = false;
var documentsDirty = false;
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
    else if (Module.onDocumentsStored) Module.onDocumentsStored();
  });
};
// A page that is hidden may be closed without a word: what is written goes to storage first.
['pagehide', 'visibilitychange'].forEach(function (name) {
  window.addEventListener(name, function () {
    if (name === 'pagehide' || document.visibilityState === 'hidden') Module.fruitbearsFlushDocuments();
  });
});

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
