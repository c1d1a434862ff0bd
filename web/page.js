// Starts the game in the page: checks for WebGL2, shows the download's
// progress, hands the game its start once its data folder is read back, and
// tells a test how a scenario ended (window.buslineScenarioExit). The
// address may ask for ?fresh (a first launch), ?scripted (ads end as a test
// says, not when a player closes them) or ?script=FILE (a packed scenario,
// played headless).
(function () {
  'use strict';
  const loading = document.getElementById('loading');
  const message = document.getElementById('message');
  const fill = document.getElementById('fill');
  const canvas = document.getElementById('canvas');
  const query = new URLSearchParams(location.search);

  function fail(text) {
    loading.classList.add('failed');
    loading.style.display = 'flex';
    message.textContent = text;
  }

  function hasWebGl2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }

  if (!hasWebGl2()) {
    fail('Busline needs WebGL2, which this browser does not offer. Try an up-to-date browser, ' +
         'or turn on hardware acceleration in its settings.');
    return;
  }

  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  canvas.addEventListener('webglcontextlost', (event) => {
    event.preventDefault();
    fail('The graphics stopped. Reload the page to go on; your progress is kept.');
  });

  window.Module = {
    canvas: canvas,
    // "Downloading data... (loaded/total)" while game.data arrives.
    setStatus(status) {
      const parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status);
      if (parts) fill.style.width = (100 * Number(parts[1]) / Number(parts[2])).toFixed(1) + '%';
      if (status) message.textContent = status.startsWith('Downloading') ? 'Loading…' : status;
    },
    buslineStart() {
      // The game's first frame follows: what a benchmark times the page's start by.
      window.buslineStartedAt = performance.now();
      fill.style.width = '100%';
      loading.style.display = 'none';
      canvas.focus();
      window.Module.ccall('busline_start', null, ['string', 'number', 'number'],
                          [query.get('script') || '', query.has('fresh') ? 1 : 0, query.has('scripted') ? 1 : 0]);
    },
    buslineError(line) { fail(line); },
    buslineScenarioDone(code) {
      window.buslineScenarioExit = code;
      console.log('busline scenario exit ' + code);
    },
    onAbort(what) { fail('Busline stopped: ' + what); },
  };

  const script = document.createElement('script');
  script.src = 'game.js';
  script.async = true;
  script.onerror = () => fail('Busline could not be downloaded. Check the connection and reload the page.');
  document.body.appendChild(script);
})();
