// The tablet page: starts the game on the canvas with the options in the
// address (?arg=--seed&arg=7), shows the loading progress, unlocks sound and
// asks for fullscreen on the first tap, and installs the offline worker.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var bar = document.querySelector('#loading > div');
  var args = new URLSearchParams(location.search).getAll('arg');
  // A script run checks every screen at once, so it waits for every file.
  var scripted = args.indexOf('--script') >= 0;

  function showProgress(loaded, total) {
    if (total > 0) bar.style.width = Math.min(100, (100 * loaded) / total).toFixed(1) + '%';
  }

  function addScript(src, onload) {
    var script = document.createElement('script');
    script.src = src;
    script.async = false;  // in the order they are added
    if (onload) script.onload = onload;
    document.body.appendChild(script);
  }

  // The menus' and levels' files: fetched by the page as soon as the
  // title's own are in (while the game starts), and handed to their package
  // once the title is up. A fetch that fails (a dropped line) is asked for
  // again, so the touches do not stay held for ever.
  var REST = 'game.data';
  // Its size, written in by the build: a compressed answer tells the page
  // the bytes that arrived, but not how many are to come.
  var REST_BYTES = Number('@REST_BYTES@');
  var rest = null;
  var restAsked = false;
  var titleUp = false;
  function fetchRest() {
    restAsked = true;
    var request = new XMLHttpRequest();
    request.open('GET', REST);
    request.responseType = 'arraybuffer';
    request.onprogress = function (event) { showProgress(event.loaded, REST_BYTES); };
    request.onload = function () {
      if (request.status !== 200) return retry(request.status + ' ' + request.statusText);
      rest = request.response;
      if (titleUp) addScript('game.js');
    };
    request.onerror = function () { retry('no answer'); };
    request.send();
  }
  function retry(why) {
    console.log('LOADING: ' + REST + ': ' + why + '; trying again');
    setTimeout(fetchRest, 2000);
  }
  // The title's package and the game's code arrive first, with the line to
  // themselves. (A browser that cannot say when they are in fetches the rest
  // once the title is up.)
  var awaited = ['title.data', 'fruitbears.wasm'];
  if (!scripted && window.PerformanceObserver) {
    try {
      new PerformanceObserver(function (list, observer) {
        list.getEntries().forEach(function (entry) {
          var name = new URL(entry.name).pathname.split('/').pop();
          if (awaited.indexOf(name) >= 0) awaited.splice(awaited.indexOf(name), 1);
        });
        if (awaited.length || restAsked) return;
        observer.disconnect();
        fetchRest();
      }).observe({ type: 'resource', buffered: true });
    } catch (error) { /* an older observer: the title's start asks for the rest */ }
  }

  // Until the menus' and levels' files are in, touches wait under the progress bar.
  var arrived = false;
  function allArrived() {
    arrived = true;
    document.getElementById('loading').className = 'done';
    document.getElementById('blocker').className = 'done';
    document.getElementById('stalled').className = 'done';
    window.fruitbearsReady = true;
    window.fruitbearsReadyAt = performance.now();
    if ('serviceWorker' in navigator && !scripted) {
      navigator.serviceWorker.register('service-worker.js').catch(function (error) {
        console.log('OFFLINE: the offline copy cannot be installed: ' + error);
      });
    }
  }

  // The browser's back button (Android's back gesture) is the game's back
  // key: the page keeps one history entry above the one it was opened at,
  // so a back press stays on the page and reaches the game, and the entry
  // is put back. Where the game would end (the title) the page goes back
  // past its entry, as a browser user expects. Browsers pass over entries
  // a page made without the player's touch, so it is made in one.
  function keepBackEntry() {
    if (!arrived || scripted || leaving) return;
    if (!history.state || !history.state.fruitbearsBack) history.pushState({ fruitbearsBack: true }, '');
  }
  ['touchend', 'click', 'keydown'].forEach(function (name) {
    window.addEventListener(name, function (event) { if (event.isTrusted) keepBackEntry(); }, true);
  });
  var leaving = false;
  window.addEventListener('popstate', function () {
    if (leaving || !arrived) return;
    if (Module.ccall('fruitbears_back', 'number', [], []) === 1) {
      leaving = true;
      history.back();
    } else {
      keepBackEntry();
    }
  });

  // The player's stored files that do not come back (another page of the
  // game may hold them): said on the page, with a way to try again.
  document.getElementById('retry').addEventListener('click', function () { location.reload(); });

  window.Module = {
    onStartupStalled: function () {
      console.log('DOCUMENTS: the stored files give no answer; the page offers to try again');
      document.getElementById('stalled').className = '';
    },
    canvas: canvas,
    arguments: args,
    // The game decodes its own pictures and sounds; the browser need not
    // decode each one as its package arrives.
    noImageDecoding: true,
    noAudioDecoding: true,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.log(text); },
    // The package of the menus and levels takes what the page fetched.
    getPreloadedPackage: function (name) {
      if (name !== REST) return null;
      var data = rest;
      rest = null;
      return data;
    },
    // The file packer reports "Downloading data... (loaded/total)".
    setStatus: function (text) {
      var m = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (m) showProgress(Number(m[1]), Number(m[2]));
    },
    postRun: [function () {
      // The game's loop draws in the next animation frame: the first picture.
      requestAnimationFrame(function () { window.fruitbearsFirstFrame = performance.now(); });
      if (scripted) return allArrived();
      // The title is up: the menus' and levels' pictures and sounds come behind
      // it. The packer lets go of its package's start-up wait once every file
      // of it is in place.
      var release = Module.removeRunDependency;
      Module.removeRunDependency = function (id) {
        release(id);
        if (id === 'datafile_game.data') allArrived();
      };
      titleUp = true;
      if (rest) addScript('game.js');
      else if (!restAsked) fetchRest();
    }],
  };

  // Sound may only start from a gesture; the first one unlocks it.
  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }
  var unlocked = false;
  function unlockAudio() {
    var context = audioContext();
    if (context && context.state === 'suspended' && !document.hidden) context.resume();
    unlocked = unlocked || !!context;
  }
  ['touchend', 'pointerup', 'click', 'keydown'].forEach(function (name) {
    window.addEventListener(name, unlockAudio, true);
  });
  // The first tap also asks for the whole screen, where the browser allows it.
  var askedFullscreen = false;
  window.addEventListener('touchend', function () {
    if (askedFullscreen) return;
    askedFullscreen = true;
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (request) {
      try {
        var asked = request.call(root, { navigationUI: 'hide' });
        if (asked && asked.catch) asked.catch(function () {});
      } catch (error) { /* not allowed here: the page plays as it is */ }
    }
  }, true);
  // A hidden tab stands still (the game is told by the canvas) and falls silent.
  document.addEventListener('visibilitychange', function () {
    var context = audioContext();
    if (!context) return;
    if (document.hidden) context.suspend();
    else if (unlocked) context.resume();
  });
  // No zoom, scroll, selection or long-press menu on the page.
  ['gesturestart', 'gesturechange', 'dblclick', 'selectstart', 'contextmenu'].forEach(function (name) {
    document.addEventListener(name, function (event) { event.preventDefault(); });
  });
  document.addEventListener('touchmove', function (event) { event.preventDefault(); }, { passive: false });

  addScript('title.js');
  if (scripted) addScript('game.js');
  addScript('fruitbears.js');
})();
