// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The phone's page: joins the show with the token from the address (or the
// room's code), keeps its key and team in the page's storage so a reload, a
// locked screen or a dropped network brings it back as it was, answers the
// show's timing exchanges with its clock and sends each press with the time
// the finger touched. When every team answers it shows the question's markers,
// and in the final a wager's field; the show checks what is sent, not the page.
// Beside the teams the player may give a name, kept on the phone and given
// again at every join. Above its buttons the phone shows the room's page (a
// question with its answers and their reveal, or a theme), always as text.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const STORE = 'vortena';
  // As the show takes a name: at most 24 characters, none of them a control.
  const NAME_LENGTH = 24;
  const NOT_IN_A_NAME = /[\p{Cc}\p{Cf}\p{Cs}\p{Zl}\p{Zp}]/u;
  // The show sends a timing exchange every 2 s: this long without a word,
  // the connection is dead though the browser may not know it (the Wi-Fi
  // dropped, the phone slept), and a new one is made.
  const SILENCE_MS = 7000;

  const TEXTS = {
    pripojuji: 'Připojuji…',
    vyber: 'Za který tým hrajete?',
    ceka: 'Čekejte na otázku',
    pripraveno: 'Víte? Stiskněte!',
    prvni: 'Jste první!',
    odpovidal: 'Váš tým už odpovídal',
    odpojeno: 'Odpojeno – připojuji znovu…',
    konec: 'Hra skončila. Děkujeme!',
    plno: 'Hra je plná – další telefon se už nevejde.',
    limit: 'Příliš mnoho pokusů. Zkuste to za minutu.',
    novy: 'Z tohoto zařízení se připojilo příliš mnoho nových telefonů. Zkuste to za minutu.',
    brzy: 'Příliš brzy! Počkejte na otázku.',
    pristup: 'Kód nesouhlasí. Opište ho z plátna.',
    kod: 'Opište kód hry z plátna.',
    odpovedi: 'Vyberte odpověď',
    uzavreno: 'Odpovídání skončilo',
    sazka: 'Kolik vsadíte?',
  };

  const load = () => {
    try {
      return JSON.parse(localStorage.getItem(STORE) || '{}') || {};
    } catch (e) {
      return {};
    }
  };
  const save = () => {
    try {
      localStorage.setItem(STORE, JSON.stringify(saved));
    } catch (e) {
      // Without storage the page still plays; a reload joins as a new phone.
    }
  };

  let saved = load();
  const fromAddress = location.hash.slice(1);
  // The player's name is the player's, whichever game the phone joins.
  if (fromAddress && fromAddress !== saved.token) saved = { token: fromAddress, jmeno: saved.jmeno };
  if (fromAddress) save();

  let socket = null;
  let teams = [];
  // Welcomed by the show; without teams the phone is one of the audience.
  let welcomed = false;
  let team = -1;
  let choosing = false;
  let shown = null; // the show's last state message
  let problem = ''; // a refusal that ends the connection
  let retries = 0;
  let retryTimer = 0;
  let heard = 0;
  let wakeLock = null;
  // A press before the buzzers were armed keeps this phone out until then.
  let earlyUntil = 0;
  let earlyTimer = 0;
  // Why the show did not count this phone's vote, until the next question.
  let voteProblem = '';
  let changingWager = false;
  // The room's page as the show last sent it; empty when it shows nothing of it.
  let page = {};

  const send = (message) => {
    if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message));
  };

  // The typed name trimmed, or null for one the show would refuse.
  function nameOf(typed) {
    const name = typed.trim();
    return [...name].length > NAME_LENGTH || NOT_IN_A_NAME.test(name) ? null : name;
  }
  function sendName() {
    const name = nameOf($('jmenoPole').value);
    $('jmenoChyba').textContent =
      name === null ? 'Jméno může mít nejvýš ' + NAME_LENGTH + ' znaků, bez řídicích znaků.' : '';
    if (name === null) return;
    saved.jmeno = name;
    save();
    send({ t: 'jmeno', jmeno: name });
  }
  const clock = () => performance.timeOrigin + performance.now();

  function gapText(ms) {
    return '+' + (ms / 1000).toFixed(2).replace('.', ',') + ' s';
  }

  const QUESTION = ['odpovedi', 'odpovezeno', 'uzavreno', 'vysledek'];
  const markerOf = (index) => ((shown && shown.znacky) || [])[index] || { z: '?' };

  // What the page says of a question or a wager, or '' for the buzzer's states.
  function answerText(audience) {
    const chosen = typeof shown.volba === 'number' ? markerOf(shown.volba).z : '';
    switch (shown.stav) {
      case 'odpovezeno':
        return audience ? 'Hlasovali jste pro ' + chosen : 'Váš tým odpověděl ' + chosen;
      case 'vysledek': {
        const right = markerOf(shown.spravna).z;
        if (!chosen) return 'Správná odpověď je ' + right;
        return shown.volba === shown.spravna ? 'Správně! (' + right + ')' : 'Špatně – správná odpověď je ' + right;
      }
      case 'vsazeno':
        return 'Váš tým vsadil ' + Number(shown.sazka).toLocaleString('cs-CZ');
      default:
        return '';
    }
  }

  function render() {
    const connected = socket && socket.readyState === WebSocket.OPEN && welcomed;
    const audience = connected && teams.length === 0;
    const vim = $('vim');
    let text = TEXTS.pripojuji;
    let gap = '';
    if (problem) text = TEXTS[problem];
    else if (!connected) text = saved.token || saved.code ? (retries > 0 ? TEXTS.odpojeno : TEXTS.pripojuji) : TEXTS.kod;
    else if (!audience && (team < 0 || choosing)) text = TEXTS.vyber;
    else if (shown) {
      if (Date.now() < earlyUntil && ['ceka', 'pripraveno'].includes(shown.stav)) {
        text = TEXTS.brzy;
      } else if (voteProblem && shown.stav === 'odpovedi') {
        text = voteProblem;
      } else if (shown.stav === 'druzi') {
        text = 'První jsou ' + shown.prvni;
        if (typeof shown.odstup === 'number') gap = gapText(shown.odstup);
      } else {
        text = answerText(audience) || TEXTS[shown.stav] || TEXTS.ceka;
      }
    }
    $('stav').textContent = text;
    $('odstup').textContent = gap;
    $('kod').hidden = !(problem === 'pristup' || problem === 'limit' || problem === 'kod');
    $('tymy').hidden = !(connected && !problem && !audience && (team < 0 || choosing));
    $('jmeno').hidden = $('tymy').hidden;
    const inGame = connected && !problem && (audience || (team >= 0 && !choosing)) && shown && shown.stav !== 'konec';
    const answering = inGame && QUESTION.includes(shown.stav);
    const wagering = inGame && ['sazka', 'vsazeno'].includes(shown.stav);
    const playing = inGame && !audience && !answering && !wagering;
    renderMarkers(answering && shown.stav === 'odpovedi' && !voteProblem);
    renderPage(connected && !problem && (audience || (team >= 0 && !choosing)), answering);
    const mayChange = wagering && shown.stav === 'vsazeno' && shown.otevreno === true;
    const wagerForm = wagering && (shown.stav === 'sazka' || (mayChange && changingWager));
    $('sazka').hidden = !wagerForm;
    $('zmenitSazku').hidden = !mayChange || changingWager;
    if (wagerForm)
      $('sazkaRozsah').textContent = 'Sázka od 0 do ' + Number(shown.do).toLocaleString('cs-CZ');
    vim.hidden = !playing;
    $('zmenit').hidden = !playing;
    $('tip').hidden = !playing || wakeLock !== null;
    if (playing) {
      const colours = teams[team] || {};
      // A button that counts for nothing now is grey, its word still readable.
      const idle = ['druzi', 'odpovidal'].includes(shown.stav);
      vim.style.background = idle ? '' : colours.barva || '#444';
      vim.style.color = idle ? '' : colours.pismo || '#fff';
      vim.classList.toggle('ceka', shown.stav === 'ceka');
      vim.classList.toggle('hotovo', ['druzi', 'odpovidal'].includes(shown.stav));
      // Said so to a screen reader while a touch would count for nothing.
      vim.setAttribute('aria-disabled', String(['ceka', 'druzi', 'odpovidal'].includes(shown.stav)));
      vim.classList.toggle('vitez', shown.stav === 'prvni');
    }
    for (const button of $('tymy').children) button.setAttribute('aria-pressed', String(Number(button.value) === team));
  }

  // An answer's marker, its letter as well as its colour where the quiz gives
  // it no marker, and its text: both as text.
  function answerParts(answer, index) {
    const marker = document.createElement('span');
    marker.className = 'znacka';
    marker.textContent = answer.z || 'ABCD'[index] || '';
    marker.style.background = answer.barva;
    marker.style.color = answer.pismo;
    const text = document.createElement('span');
    text.textContent = answer.text;
    return [marker, text];
  }

  // The room's page above the buttons; its answers are not listed twice
  // while the markers to choose from show them.
  function renderPage(shownHere, answering) {
    const section = $('stranka');
    section.hidden = !shownHere || !page.druh;
    if (section.hidden) return;
    $('strankaCislo').textContent = page.druh === 'otazka' && page.cislo ? 'Otázka ' + page.cislo : '';
    $('strankaText').textContent = page.text || '';
    // The show's own copy of the picture, asked for with this phone's key.
    const picture = $('strankaObrazek');
    const source = Number.isInteger(page.obrazek) && page.obrazek > 0 && saved.telefon
      ? '/obrazek/' + page.obrazek + '/' + encodeURIComponent(saved.telefon) : '';
    if (picture.dataset.source !== source) {
      picture.dataset.source = source;
      if (source) picture.src = source;
      else picture.removeAttribute('src');
    }
    picture.hidden = !source;
    const answers = Array.isArray(page.odpovedi) ? page.odpovedi : [];
    const list = $('strankaOdpovedi');
    list.hidden = answers.length === 0 || answering;
    const key = JSON.stringify([answers, page.spravna]);
    if (list.dataset.key !== key) {
      list.dataset.key = key;
      list.replaceChildren();
      answers.forEach((answer, index) => {
        const item = document.createElement('li');
        item.append(...answerParts(answer, index));
        if (typeof page.spravna === 'number') item.className = index === page.spravna ? 'spravna' : 'spatna';
        list.append(item);
      });
    }
    const right = typeof page.spravna === 'number' ? answers[page.spravna] : null;
    $('strankaSpravna').textContent =
      right ? 'Správná odpověď: ' + (right.z || 'ABCD'[page.spravna] || '') + ' – ' + right.text : '';
    $('strankaZduvodneni').textContent = page.zduvodneni || '';
  }

  function renderMarkers(open) {
    const list = $('znacky');
    list.hidden = !open;
    if (!open) return;
    const markers = shown.znacky || [];
    const key = JSON.stringify(markers);
    if (list.dataset.key === key) return;
    list.dataset.key = key;
    list.replaceChildren();
    markers.forEach((marker, index) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.append(...answerParts(marker, index));
      button.addEventListener('click', () => {
        send({ t: 'odp', o: index });
        if (navigator.vibrate) navigator.vibrate(40);
      });
      list.append(button);
    });
  }

  function buildTeams() {
    const list = $('tymy');
    list.replaceChildren();
    teams.forEach((one, index) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.value = String(index);
      button.textContent = one.jmeno;
      button.style.background = one.barva;
      button.style.color = one.pismo;
      button.addEventListener('click', () => {
        team = index;
        choosing = false;
        $('tymChyba').textContent = '';
        send({ t: 'tym', tym: index });
        sendName();
        render();
      });
      list.append(button);
    });
  }

  function receive(message) {
    switch (message.t) {
      case 'cas':
        send({ t: 'cas', n: message.n, c: clock() });
        return;
      case 'vitej':
        saved = { token: message.token, telefon: message.telefon, jmeno: saved.jmeno };
        save();
        welcomed = true;
        // Given again at every join: the show forgets names when its phones are turned off.
        if (saved.jmeno) send({ t: 'jmeno', jmeno: saved.jmeno });
        teams = Array.isArray(message.tymy) ? message.tymy : [];
        team = Number.isInteger(message.tym) && message.tym < teams.length ? message.tym : -1;
        buildTeams();
        break;
      case 'sazka':
        $('sazkaChyba').textContent = typeof message.chyba === 'string' ? message.chyba : '';
        break;
      case 'brzy':
        earlyUntil = Date.now() + Math.min(Number(message.ms) || 0, 5000);
        clearTimeout(earlyTimer);
        earlyTimer = setTimeout(render, earlyUntil - Date.now() + 10);
        break;
      case 'stranka':
        page = message;
        break;
      case 'odebran': {
        // The presenter took this phone out of the team: another may be chosen.
        const gone = teams[message.tym];
        team = -1;
        choosing = false;
        $('tymChyba').textContent = 'Moderátor vás z týmu ' + (gone ? gone.jmeno : '') + ' odebral.';
        break;
      }
      case 'hlas':
        voteProblem = typeof message.chyba === 'string' ? message.chyba : '';
        break;
      case 'stav': {
        if (message.stav !== 'sazka') $('sazkaChyba').textContent = '';
        if (message.stav !== 'vsazeno' || !shown || shown.sazka !== message.sazka) changingWager = false;
        const sameMarkers = shown && JSON.stringify(shown.znacky) === JSON.stringify(message.znacky);
        if (message.stav !== 'odpovedi' || !sameMarkers) voteProblem = '';
        shown = message;
        // The show's word on the team stands over the page's.
        if (message.stav === 'vyber') team = -1;
        if (message.stav === 'konec') problem = 'konec';
        if (message.stav === 'prvni' && navigator.vibrate) navigator.vibrate([60, 60, 120]);
        break;
      }
      case 'chyba':
        problem = TEXTS[message.duvod] ? message.duvod : 'pristup';
        if (problem === 'pristup') saved = { jmeno: saved.jmeno };
        save();
        break;
      default:
        return;
    }
    render();
  }

  function connect() {
    clearTimeout(retryTimer);
    if (problem || (socket && socket.readyState <= WebSocket.OPEN)) return;
    if (!saved.token && !saved.code) {
      problem = 'kod';
      render();
      return;
    }
    // Behind the host's HTTPS server the page is a secure context, and so is its WebSocket.
    const opened = new WebSocket((location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host + '/ws');
    socket = opened;
    heard = Date.now();
    opened.onopen = () => {
      heard = Date.now();
      const hello = { t: 'ahoj' };
      if (saved.token) hello.token = saved.token;
      else hello.kod = saved.code;
      if (saved.telefon) hello.telefon = saved.telefon;
      opened.send(JSON.stringify(hello));
    };
    opened.onmessage = (event) => {
      retries = 0;
      heard = Date.now();
      try {
        receive(JSON.parse(event.data));
      } catch (e) {
        // A message that is not one of the show's is ignored.
      }
    };
    opened.onclose = () => lost(opened);
    render();
  }

  function lost(gone) {
    if (socket !== gone) return;
    socket = null;
    if (!problem) {
      retries += 1;
      retryTimer = setTimeout(connect, Math.min(250 * 2 ** retries, 3000));
    }
    render();
  }

  setInterval(() => {
    if (socket && Date.now() - heard > SILENCE_MS) {
      const dead = socket;
      lost(dead);
      dead.close();
    }
  }, 1000);

  async function keepAwake() {
    if (wakeLock || !('wakeLock' in navigator) || document.visibilityState !== 'visible') return;
    try {
      wakeLock = await navigator.wakeLock.request('screen');
      wakeLock.addEventListener('release', () => {
        wakeLock = null;
      });
    } catch (e) {
      wakeLock = null;
    }
    render();
  }

  // The press counts when the finger touches, by the time the phone saw it.
  $('vim').addEventListener('pointerdown', (event) => {
    event.preventDefault();
    const touched = event.timeStamp > 0 && event.timeStamp < 1e11 ? event.timeStamp : performance.now();
    send({ t: 'vim', c: performance.timeOrigin + touched });
    if (navigator.vibrate) navigator.vibrate(40);
    const vim = $('vim');
    vim.classList.add('stisk');
    setTimeout(() => vim.classList.remove('stisk'), 150);
    keepAwake();
  });
  $('vim').addEventListener('contextmenu', (event) => event.preventDefault());

  $('sazka').addEventListener('submit', (event) => {
    event.preventDefault();
    // Sent as typed: the show alone says whether it is a wager.
    send({ t: 'sazka', s: $('sazkaPole').value.slice(0, 32) });
  });

  $('zmenitSazku').addEventListener('click', () => {
    changingWager = true;
    render();
    $('sazkaPole').focus();
  });

  $('jmenoPole').value = saved.jmeno || '';
  $('jmenoPole').addEventListener('change', sendName);
  $('jmenoPole').addEventListener('input', () => {
    if (nameOf($('jmenoPole').value) !== null) $('jmenoChyba').textContent = '';
  });
  $('jmeno').addEventListener('submit', (event) => {
    event.preventDefault();
    sendName();
  });

  $('zmenit').addEventListener('click', () => {
    choosing = true;
    render();
  });

  $('kod').addEventListener('submit', (event) => {
    event.preventDefault();
    const code = $('kodPole').value.replace(/[\s-]/g, '').toUpperCase();
    if (!code) return;
    saved = { code, jmeno: saved.jmeno };
    problem = '';
    retries = 0;
    connect();
  });

  const comeBack = () => {
    if (document.visibilityState !== 'visible') return;
    keepAwake();
    if (!socket) connect();
  };
  document.addEventListener('visibilitychange', comeBack);
  window.addEventListener('pageshow', comeBack);
  window.addEventListener('online', comeBack);
  document.addEventListener('pointerdown', keepAwake, { once: true });

  connect();
})();
