// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

// Players who are not in the room: the show behind Debian's nginx as the host
// would set it up, serving HTTPS at its own name with a self-signed
// certificate, all on 127.0.0.1. A phone joins through https:// and the
// proxy's name, its page is a secure context on a secure WebSocket, and the
// show refuses the same request for another name.
//
//   node proxy.test.mjs PAGEHOST

import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import https from 'node:https';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';
import puppeteer from 'puppeteer-core';

const hostProgram = process.argv[2];
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const nginxProgram = process.env.NGINX || '/usr/sbin/nginx';
const stepMs = 10000 * Math.max(1, Number(process.env.VORTENA_TIME_FACTOR) || 1);
const name = 'kviz.test';

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}
function until(check, what) {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const poll = async () => {
      if (await check()) return resolve();
      if (Date.now() - started > stepMs) return reject(new Error(`no ${what} within ${stepMs} ms`));
      setTimeout(poll, 50);
    };
    poll();
  });
}
const listening = (port) => new Promise((resolve) => {
  const socket = net.connect(port, '127.0.0.1', () => { socket.destroy(); resolve(true); });
  socket.on('error', () => resolve(false));
});
function request(port, hostHeader) {
  return new Promise((resolve, reject) => {
    const asked = https.request({ host: '127.0.0.1', port, path: '/', servername: name, rejectUnauthorized: false,
      headers: { Host: hostHeader } }, (response) => {
      response.resume();
      resolve(response.statusCode);
    });
    asked.on('error', reject);
    asked.end();
  });
}

const folder = mkdtempSync(path.join(os.tmpdir(), 'vortena-proxy-'));
const proxyPort = await freePort();
const publicAddress = `https://${name}:${proxyPort}`;
let nginx = null;
let browser = null;
const host = spawn(hostProgram, [], { stdio: ['pipe', 'pipe', 'inherit'],
  env: { ...process.env, VORTENA_PUBLIC_ADDRESS: publicAddress } });
const said = [];
createInterface({ input: host.stdout }).on('line', (line) => said.push(line));

try {
  await until(() => said.some((line) => line.startsWith('Telefony: ')), 'address from the host');
  const roomAddress = new URL(said.find((line) => line.startsWith('Telefony: ')).slice('Telefony: '.length));
  const token = roomAddress.hash.slice(1);

  // A self-signed certificate for the proxy's name, and the few lines of
  // nginx the README gives, in a folder of the test's own.
  execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1', '-subj', `/CN=${name}`,
    '-addext', `subjectAltName=DNS:${name}`, '-keyout', path.join(folder, 'key.pem'),
    '-out', path.join(folder, 'cert.pem')], { stdio: 'ignore' });
  writeFileSync(path.join(folder, 'nginx.conf'), `
daemon off;
master_process off;
pid ${folder}/nginx.pid;
error_log ${folder}/error.log;
events {}
http {
  access_log off;
  client_body_temp_path ${folder}/body;
  proxy_temp_path ${folder}/proxy;
  fastcgi_temp_path ${folder}/fastcgi;
  uwsgi_temp_path ${folder}/uwsgi;
  scgi_temp_path ${folder}/scgi;
  server {
    listen 127.0.0.1:${proxyPort} ssl;
    server_name ${name};
    ssl_certificate ${folder}/cert.pem;
    ssl_certificate_key ${folder}/key.pem;
    location / {
      proxy_pass http://127.0.0.1:${roomAddress.port};
      proxy_http_version 1.1;
      proxy_set_header Host $http_host;
      proxy_set_header Upgrade $http_upgrade;
      proxy_set_header Connection "upgrade";
      proxy_set_header X-Forwarded-For $proxy_add_x_forwarded_for;
      proxy_read_timeout 1h;
    }
  }
}
`);
  nginx = spawn(nginxProgram, ['-p', folder, '-c', path.join(folder, 'nginx.conf')], { stdio: 'inherit' });
  await until(() => listening(proxyPort), 'nginx listening');

  // The show answers its own name through the proxy, and no other.
  assert.equal(await request(proxyPort, `${name}:${proxyPort}`), 200);
  assert.equal(await request(proxyPort, `jiny.test:${proxyPort}`), 421);

  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage', '--ignore-certificate-errors',
      `--host-resolver-rules=MAP ${name} 127.0.0.1`],
  });
  const page = await browser.newPage();
  const requested = [];
  page.on('request', (asked) => requested.push(asked.url()));
  const devtools = await page.createCDPSession();
  await devtools.send('Network.enable');
  devtools.on('Network.webSocketCreated', (event) => requested.push(event.url));
  await page.goto(`${publicAddress}/#${token}`);
  await page.waitForSelector('#tymy button', { visible: true, timeout: stepMs });
  assert.equal(await page.evaluate(() => window.isSecureContext), true);
  await page.click('#tymy button');
  await page.waitForFunction(() => document.querySelector('#stav').textContent === 'Čekejte na otázku', { timeout: stepMs });
  assert.ok(requested.includes(`wss://${name}:${proxyPort}/ws`), requested.join('\n'));
  assert.deepEqual(requested.filter((url) => !url.startsWith(`${publicAddress}/`) && !url.startsWith(`wss://${name}:${proxyPort}/`)
    && !url.startsWith('data:')), [], 'requests beyond the public address');
  console.log(`behind nginx at ${publicAddress}: joined over wss, a secure context`);
} finally {
  if (browser) await browser.close();
  if (nginx) nginx.kill('SIGTERM');
  host.stdin.end('quit\n');
  rmSync(folder, { recursive: true, force: true });
}
