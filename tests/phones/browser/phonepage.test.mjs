// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// The phone's page in Debian's Chromium, as two phones in the room see it:
// joined through the address the QR code holds and through the room's code,
// a team chosen with the player's name (one the show would refuse said so
// and not sent), "Vím!" touched, the race won and lost with its gap, a reload
// that keeps the team, the name and the state, the room's question with its
// answers, their reveal and the justification on both phones, as text, every team answering at once and the
// right one given its points, a wager refused by the show and one taken, a
// silent network that keeps the state, the phones turned off; and not one
// request to anywhere but the show's address.
//
//   node phonepage.test.mjs PAGEHOST    (VORTENA_PHONE_SHOTS=DIR keeps a picture of each state)

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import http from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';
import { createInterface } from 'node:readline';
import puppeteer from 'puppeteer-core';

const hostProgram = process.argv[2];
// The accessibility audit from the pinned package, run through the browser's
// devtools, so that the page's own policy against scripts stays as it is.
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const shots = process.env.VORTENA_PHONE_SHOTS || '';
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
// A picture of 64 × 32 pixels in the blue team's colour.
const TINY_JPEG = '/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgICAgMCAgIDAwMDBAYEBAQEBAgGBgUGCQgKCgkICQkKDA8MCgsOCwkJDRENDg8QEBEQCgwSExIQEw8QEBD/2wBDAQMDAwQDBAgEBAgQCwkLEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBD/wAARCAAgAEADAREAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAAAAj/xAAUEAEAAAAAAAAAAAAAAAAAAAAA/8QAFgEBAQEAAAAAAAAAAAAAAAAAAAcI/8QAFBEBAAAAAAAAAAAAAAAAAAAAAP/aAAwDAQACEQMRAD8An9s1HwAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAH//Z';
const stepMs = 10000 * Math.max(1, Number(process.env.VORTENA_TIME_FACTOR) || 1);

// The host: the phones' server and a round, driven line by line.
const host = spawn(hostProgram, [], { stdio: ['pipe', 'pipe', 'inherit'] });
const said = [];
const waiting = [];
createInterface({ input: host.stdout }).on('line', (line) => {
  said.push(line);
  for (const waiter of [...waiting]) {
    if (waiter.match(line)) {
      waiting.splice(waiting.indexOf(waiter), 1);
      waiter.resolve(line);
    }
  }
});
function hostSays(match, what) {
  const earlier = said.find(match);
  if (earlier) return Promise.resolve(earlier);
  return new Promise((resolve, reject) => {
    const waiter = { match, resolve };
    waiting.push(waiter);
    setTimeout(() => reject(new Error(`the host did not say ${what}; it said:\n${said.join('\n')}`)), stepMs);
  });
}
async function tell(step) {
  said.length = 0;
  host.stdin.write(step + '\n');
  await hostSays((line) => line === 'did ' + step, 'did ' + step);
}

const joinLine = await hostSays((line) => line.startsWith('Telefony: '), 'its address');
const joinAddress = joinLine.slice('Telefony: '.length);
const origin = new URL(joinAddress).origin;
const socketOrigin = origin.replace(/^http:/, 'ws:');
const code = (await hostSays((line) => line.startsWith('code '), 'its code')).slice(5);

const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage'],
});

const requested = [];
async function phone(name, { light = false, textScale = 1 } = {}) {
  // Each phone its own browser profile: its own storage.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  // The phone's own preferences: its colours, less motion, and a larger text size.
  await page.emulateMediaFeatures([
    { name: 'prefers-color-scheme', value: light ? 'light' : 'dark' },
    { name: 'prefers-reduced-motion', value: light ? 'reduce' : 'no-preference' },
  ]);
  if (textScale !== 1) {
    await page.evaluateOnNewDocument((scale) => {
      document.addEventListener('DOMContentLoaded', () => {
        document.documentElement.style.fontSize = `${scale * 100}%`;
      });
    }, textScale);
  }
  await page.emulate({
    viewport: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
  });
  const devtools = await page.createCDPSession();
  await devtools.send('Network.enable');
  devtools.on('Network.requestWillBeSent', (event) => requested.push(event.request.url));
  devtools.on('Network.webSocketCreated', (event) => requested.push(event.url));
  page.on('pageerror', (error) => {
    throw new Error(`${name}: ${error.message}`);
  });
  return { name, page, devtools };
}

const state = (one) => one.page.$eval('#stav', (element) => element.textContent);
async function shows(one, text) {
  await one.page.waitForFunction((expected) => document.querySelector('#stav').textContent === expected,
    { timeout: stepMs }, text).catch(async () => {
    throw new Error(`${one.name} shows "${await state(one)}", not "${text}"`);
  });
}
// No serious or critical finding of the audit in the state the page is in.
async function audit(one, what) {
  await one.page.evaluate(axeSource);
  const findings = await one.page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.filter((found) => found.impact === 'serious' || found.impact === 'critical')
      .map((found) => `${found.id} (${found.impact}): ${found.nodes.map((node) => node.target.join(' ') + ' ' + node.failureSummary).join(', ')}`);
  });
  assert.deepEqual(findings, [], `${one.name}, ${what}: the audit's findings`);
}
// Nothing wider than the phone's screen: the page never scrolls sideways.
async function fitsAcross(one, what) {
  const widths = await one.page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
  assert.ok(widths[0] <= widths[1], `${one.name}, ${what}: ${widths[0]} px wide on a ${widths[1]} px screen`);
}
// Each state is audited, and pictured when asked.
async function picture(one, name) {
  await audit(one, name);
  await fitsAcross(one, name);
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  // The button's dimming has settled.
  await new Promise((resolve) => setTimeout(resolve, 300));
  await one.page.screenshot({ path: path.join(shots, `phone-${name}.png`) });
}
async function touch(one, selector) {
  const box = await (await one.page.$(selector)).boundingBox();
  await one.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}
async function chooseTeam(one, name) {
  await one.page.waitForSelector('#tymy button', { visible: true, timeout: stepMs });
  const buttons = await one.page.$$('#tymy button');
  for (const button of buttons) {
    if ((await button.evaluate((element) => element.textContent)) === name) {
      const box = await button.boundingBox();
      await one.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      return;
    }
  }
  throw new Error(`${one.name}: no team ${name}`);
}

try {
  // The blue phone scans the QR code.
  const blue = await phone('the blue phone');
  await blue.page.goto(joinAddress);
  await shows(blue, 'Za který tým hrajete?');
  // A team's name is text, never markup.
  const names = await blue.page.$$eval('#tymy button', (buttons) => buttons.map((button) => button.innerHTML));
  assert.deepEqual(names, ['Červení', 'Modří', '&lt;i&gt;Zelení&lt;/i&gt; &amp; spol.']);
  // The player's name, as the show takes it: trimmed, at most 24 characters, no controls.
  await blue.page.$eval('#jmenoPole', (element) => { element.value = 'Jana\u0007'; });
  await blue.page.$eval('#jmenoPole', (element) => element.dispatchEvent(new Event('change')));
  assert.equal(await blue.page.$eval('#jmenoChyba', (element) => element.textContent),
    'Jméno může mít nejvýš 24 znaků, bez řídicích znaků.');
  await blue.page.$eval('#jmenoPole', (element) => { element.value = ''; });
  await blue.page.type('#jmenoPole', '  Jana ');
  await picture(blue, 'tym');
  await chooseTeam(blue, 'Modří');
  await shows(blue, 'Čekejte na otázku');
  await hostSays((line) => line === 'phones 0 1 0', 'one blue phone');
  await hostSays((line) => line === 'players [] [Jana] []', 'the blue player named');
  assert.equal(await blue.page.$eval('#jmenoChyba', (element) => element.textContent), '');
  // The button is large enough for a thumb, and in the team's colour.
  const button = await blue.page.$eval('#vim', (element) => {
    const box = element.getBoundingClientRect();
    return { width: box.width, colour: getComputedStyle(element).backgroundColor };
  });
  assert.ok(button.width >= 280, `Vím! is ${button.width} px wide`);
  assert.equal(button.colour, 'rgb(86, 180, 233)');
  await picture(blue, 'ceka');

  // The red phone types the address without its token, then the room's code.
  const red = await phone('the red phone');
  await red.page.goto(origin + '/');
  await shows(red, 'Opište kód hry z plátna.');
  await red.page.type('#kodPole', code.toLowerCase());
  await picture(red, 'kod');
  await touch(red, '#kod button');
  await chooseTeam(red, 'Červení');
  await shows(red, 'Čekejte na otázku');

  // Red touches before the question: the phone says it was too early, and
  // is back once the quarter second has passed.
  await touch(red, '#vim');
  await shows(red, 'Příliš brzy! Počkejte na otázku.');
  await shows(red, 'Čekejte na otázku');

  // The question: both armed; blue touches first and is first.
  await tell('arm');
  await shows(blue, 'Víte? Stiskněte!');
  await shows(red, 'Víte? Stiskněte!');
  await picture(blue, 'pripraveno');
  await touch(blue, '#vim');
  await hostSays((line) => line === 'press 1 1', 'blue pressed first');
  await shows(blue, 'Jste první!');
  await picture(blue, 'prvni');
  await touch(red, '#vim');
  await hostSays((line) => line === 'press 0 1', 'red pressed second');
  await shows(red, 'První jsou Modří');
  // Its own gap, once its press is placed.
  await red.page.waitForFunction(() => /^\+\d+,\d\d s$/.test(document.querySelector('#odstup').textContent),
    { timeout: stepMs });
  await picture(red, 'druzi');

  // A reload keeps the team and the name, and comes back as it was.
  said.length = 0;
  await blue.page.reload();
  await shows(blue, 'Jste první!');
  assert.equal(await blue.page.$eval('#jmenoPole', (element) => element.value), 'Jana');
  await hostSays((line) => line === 'players [] [Jana] []', 'the blue player back with the name');
  const kept = await blue.page.$eval('#vim', (element) => getComputedStyle(element).backgroundColor);
  assert.equal(kept, 'rgb(86, 180, 233)');

  // The room's page above the buttons, on both phones; the quiz's markup is text.
  await tell('page question');
  for (const one of [blue, red]) {
    await one.page.waitForSelector('#stranka', { visible: true, timeout: stepMs });
    assert.equal(await one.page.$eval('#strankaText', (element) => element.innerHTML),
      'Která řeka &lt;b&gt;protéká&lt;/b&gt; Prahou?');
    const listed = await one.page.$$eval('#strankaOdpovedi li', (items) => items.map((item) => item.textContent));
    assert.deepEqual(listed, ['ALabe', 'B<b>Vltava</b>', 'COdra', 'DMorava']);
  }
  assert.equal(await state(blue), 'Jste první!');
  // "Vím!" stays below the question, where a thumb expects it.
  const below = await red.page.evaluate(() =>
    document.querySelector('#vim').getBoundingClientRect().top >= document.querySelector('#stranka').getBoundingClientRect().bottom);
  assert.ok(below, 'Vím! below the question');
  await tell('page reveal 1');
  await red.page.waitForFunction(() => document.querySelector('#strankaSpravna').textContent !== '', { timeout: stepMs });
  assert.equal(await red.page.$eval('#strankaSpravna', (element) => element.textContent),
    'Správná odpověď: B – <b>Vltava</b>');
  assert.equal(await red.page.$eval('#strankaOdpovedi li.spravna', (element) => element.textContent), 'B<b>Vltava</b>');
  await tell('page justification');
  await blue.page.waitForFunction(() => document.querySelector('#strankaZduvodneni').textContent !== '', { timeout: stepMs });
  assert.equal(await blue.page.$eval('#strankaZduvodneni', (element) => element.innerHTML),
    'Vltava teče Prahou &lt;i&gt;od jihu&lt;/i&gt; k severu.');
  // The page's picture: the show's own copy, asked for with the phone's key;
  // another key, or none, is refused.
  const pictures = mkdtempSync(path.join(os.tmpdir(), 'vortena-picture-'));
  writeFileSync(path.join(pictures, 'obrazek.jpg'), Buffer.from(TINY_JPEG, 'base64'));
  await tell(`page picture ${path.join(pictures, 'obrazek.jpg')}`);
  rmSync(pictures, { recursive: true, force: true });
  for (const one of [blue, red]) {
    await one.page.waitForFunction(() => {
      const shown = document.querySelector('#strankaObrazek');
      return !shown.hidden && shown.complete && shown.naturalWidth === 64;
    }, { timeout: stepMs });
  }
  const key = await blue.page.evaluate(() => JSON.parse(localStorage.getItem('vortena')).telefon);
  const status = (address) => new Promise((resolve, reject) => {
    http.get(origin + address, (response) => {
      response.resume();
      resolve(response.statusCode);
    }).on('error', reject);
  });
  assert.deepEqual([await status('/obrazek/7/' + encodeURIComponent(key)), await status('/obrazek/7/nekdo'),
    await status('/obrazek/7/'), await status('/obrazek/6/' + encodeURIComponent(key))], [200, 403, 403, 403]);
  await picture(blue, 'otazka');
  // A phone in light colours, asking for less motion, its text at 200 %:
  // everything still fits across its screen.
  const large = await phone('the large-text phone', { light: true, textScale: 2 });
  await large.page.goto(joinAddress);
  await shows(large, 'Za který tým hrajete?');
  await picture(large, 'tym-svetly-200');
  await chooseTeam(large, 'Červení');
  await large.page.waitForSelector('#stranka', { visible: true, timeout: stepMs });
  await large.page.waitForFunction(() => document.querySelector('#strankaZduvodneni').textContent !== '', { timeout: stepMs });
  const textSize = await large.page.$eval('#strankaText', (element) => parseFloat(getComputedStyle(element).fontSize));
  const usual = await blue.page.$eval('#strankaText', (element) => parseFloat(getComputedStyle(element).fontSize));
  assert.ok(textSize >= 1.5 * usual, `the question at ${textSize} px against ${usual} px`);
  const background = await large.page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  assert.equal(background, 'rgb(246, 246, 243)');
  await picture(large, 'otazka-svetly-200');
  await large.page.close();

  await tell('page off');
  await blue.page.waitForSelector('#stranka', { hidden: true, timeout: stepMs });

  // Blue answered wrong.
  await tell('penalise 1');
  await shows(blue, 'Váš tým už odpovídal');
  await picture(blue, 'odpovidal');

  // Every team answers at once: blue's answer is its team's, red's its own;
  // the markers' texts are text, never markup.
  await tell('question');
  await shows(blue, 'Vyberte odpověď');
  await shows(red, 'Vyberte odpověď');
  const answerTexts = await blue.page.$$eval('#znacky button', (buttons) => buttons.map((one) => one.innerHTML));
  assert.equal(answerTexts.length, 4);
  assert.ok(answerTexts[1].includes('&lt;b&gt;Vltava&lt;/b&gt;'), answerTexts[1]);
  await picture(blue, 'odpovedi');
  await touch(blue, '#znacky button:nth-child(2)');
  await hostSays((line) => line === 'answer 1 1', 'blue answered B');
  await shows(blue, 'Váš tým odpověděl B');
  await picture(blue, 'odpovezeno');
  await touch(red, '#znacky button:nth-child(1)');
  await hostSays((line) => line === 'answer 0 0', 'red answered A');
  await tell('reveal 1');
  // The right team's points, and none for the other.
  await hostSays((line) => line === 'scores 0 100 0', 'Modří given the points');
  await shows(blue, 'Správně! (B)');
  await shows(red, 'Špatně – správná odpověď je B');
  await picture(red, 'vysledek');

  // The final's wager: one over the score is refused by the show with the
  // range, and the next one taken.
  await tell('wagers');
  await shows(blue, 'Kolik vsadíte?');
  assert.equal(await blue.page.$eval('#sazkaRozsah', (element) => element.textContent), 'Sázka od 0 do 0');
  await shows(red, 'Kolik vsadíte?');
  await red.page.type('#sazkaPole', '1501');
  await touch(red, '#sazka button');
  await red.page.waitForFunction(() => document.querySelector('#sazkaChyba').textContent !== '', { timeout: stepMs });
  assert.equal(await red.page.$eval('#sazkaChyba', (element) => element.textContent),
    'Sázka musí být celé číslo od 0 do 1\u00a0500.');
  await picture(red, 'sazka');
  await red.page.$eval('#sazkaPole', (element) => { element.value = ''; });
  await red.page.type('#sazkaPole', '1 200');
  await touch(red, '#sazka button');
  await hostSays((line) => line === 'wager 0 1200', 'red wagered 1 200');
  await shows(red, 'Váš tým vsadil 1\u00a0200');
  await picture(red, 'vsazeno');
  // Until the wagers close the team may change its mind.
  await red.page.waitForSelector('#zmenitSazku', { visible: true, timeout: stepMs });
  await touch(red, '#zmenitSazku');
  await red.page.waitForSelector('#sazka', { visible: true, timeout: stepMs });
  await red.page.$eval('#sazkaPole', (element) => { element.value = ''; });
  await red.page.type('#sazkaPole', '1000');
  await touch(red, '#sazka button');
  await hostSays((line) => line === 'wager 0 1000', 'red changed its wager to 1 000');
  await shows(red, 'Váš tým vsadil 1\u00a0000');
  assert.ok(await red.page.$eval('#sazka', (element) => element.hidden), 'the wager form hidden again');

  // The show goes silent, as when the Wi-Fi drops: the phones say so, then
  // come back as they were.
  process.kill(host.pid, 'SIGSTOP');
  try {
    await shows(red, 'Odpojeno – připojuji znovu…');
    await picture(red, 'odpojeno');
  } finally {
    process.kill(host.pid, 'SIGCONT');
  }
  await shows(red, 'Váš tým vsadil 1\u00a0000');
  await shows(blue, 'Kolik vsadíte?');

  // The presenter takes the blue player out of the team: the phone says so and
  // may choose another; back to Modří only once the host allows it.
  await tell('remove 1 Jana');
  await shows(blue, 'Za který tým hrajete?');
  assert.equal(await blue.page.$eval('#tymChyba', (element) => element.textContent), 'Moderátor vás z týmu Modří odebral.');
  await picture(blue, 'odebran');
  await tell('allow');
  await chooseTeam(blue, 'Modří');
  await hostSays((line) => line === 'players [] [Jana] []', 'the blue player back in the team');

  // The phones turned off.
  await tell('stop');
  await shows(blue, 'Hra skončila. Děkujeme!');
  await shows(red, 'Hra skončila. Děkujeme!');
  await picture(blue, 'konec');

  const elsewhere = requested.filter((url) => !url.startsWith(origin + '/') && !url.startsWith(socketOrigin + '/')
    && !url.startsWith('data:'));
  assert.deepEqual(elsewhere, [], 'requests beyond the show');
  assert.ok(requested.some((url) => url === socketOrigin + '/ws'));
  console.log(`the phone's page: ${requested.length} requests, all to ${origin}`);
} finally {
  await browser.close();
  host.stdin.end('quit\n');
}
