// The page around the game (run before the game starts): persistent saves, the WebGL 2 check,
// the loading screen, audio unlocking and the gestures the page must not act on.
(function () {
  function showMessage(text) {
    document.getElementById("loading").style.display = "none";
    document.getElementById("message-text").textContent = text;
    document.getElementById("message").style.display = "flex";
    window.spotlightState = "message";
  }

  // Without WebGL 2 the game cannot draw: say so instead of a blank page.
  var probe = document.createElement("canvas").getContext("webgl2");
  if (!probe) {
    showMessage("This browser cannot show the game: it needs WebGL 2, which is turned off or " +
                "not supported here. Try an up-to-date Chrome, Firefox or Safari, or turn on " +
                "hardware acceleration in the browser's settings.");
    Module.preRun = [function () { addRunDependency("webgl2"); }];  // never starts
    return;
  }

  window.spotlightState = "loading";
  Module.spotlightSavesReady = false;
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // The save folder lives in IndexedDB; it is read back before the game opens its store.
    FS.mkdir("/saves");
    try {
      FS.mount(IDBFS, {}, "/saves");
    } catch (e) {
      console.warn("saves: no persistent storage (" + e + ")");
      return;
    }
    addRunDependency("saves");
    FS.syncfs(true, function (error) {
      if (error) console.warn("saves: the stored progress cannot be read (" + error + ")");
      else Module.spotlightSavesReady = true;
      removeRunDependency("saves");
    });
  });

  // Files the embedding page hands over (tests put their scripts here): path -> base64.
  Module.preRun.push(function () {
    var files = window.spotlightFiles || {};
    Object.keys(files).forEach(function (path) {
      var parts = path.split("/").filter(Boolean);
      for (var i = 1; i < parts.length; ++i) {
        var folder = "/" + parts.slice(0, i).join("/");
        if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
      }
      var text = atob(files[path]), bytes = new Uint8Array(text.length);
      for (var j = 0; j < text.length; ++j) bytes[j] = text.charCodeAt(j);
      FS.writeFile(path, bytes);
    });
  });

  // A run that ends (a script, a screenshot, a headless race) says how.
  Module.onRuntimeInitialized = function () { window.spotlightMainAt = performance.now(); };
  Module.spotlightExit = function (code) {
    window.spotlightExitAt = performance.now();
    window.spotlightExitCode = code;
    window.spotlightState = "ended";
    document.getElementById("loading").style.display = "none";
  };

  // After every save: written to IndexedDB once the frame is done, one write at a time.
  var flushing = false, again = false;
  function flush() {
    if (flushing) { again = true; return; }
    flushing = true;
    FS.syncfs(false, function (error) {
      flushing = false;
      if (error) console.warn("saves: progress could not be stored (" + error + ")");
      window.spotlightFlushes = (window.spotlightFlushes || 0) + 1;
      if (again) { again = false; flush(); }
    });
  }
  Module.spotlightFlushSaves = function () {
    if (Module.spotlightSavesReady) setTimeout(flush, 0);
  };
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden" && Module.spotlightSavesReady) flush();
  });

  Module.spotlightFirstFrame = function () {
    document.getElementById("loading").style.display = "none";
    window.spotlightState = "running";
    window.spotlightFirstFrameMs = performance.now();  // since the page's navigation began
  };

  // Browsers start sound only after a gesture: resume SDL's audio context on the first one.
  function unlockAudio() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
  }
  ["pointerdown", "touchstart", "keydown", "mousedown"].forEach(function (name) {
    window.addEventListener(name, unlockAudio, { capture: true, passive: true });
  });

  // No scrolling, zooming, double-tap zoom or context menu over the game.
  function stop(e) { e.preventDefault(); }
  document.addEventListener("contextmenu", stop);
  document.addEventListener("gesturestart", stop);
  document.addEventListener("wheel", stop, { passive: false });
  document.addEventListener("touchmove", stop, { passive: false });
  document.addEventListener("dblclick", stop);

  Module.onAbort = function (what) {
    showMessage("The game stopped: " + what + ". Reload the page to start again.");
  };
  Module.monitorRunDependencies = function (left) {
    if (left === 0) document.getElementById("status").textContent = "Starting…";
  };
})();
