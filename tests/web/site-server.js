// A static file server for the built page, as any host would serve it; `offline` makes it
// refuse every request, as a phone without a network would see it; `root` may be changed to
// deploy another build in place; `maxAgeSeconds` lets browsers keep each answer that long
// without asking again, as hosts commonly allow; a file's path in `held` keeps its answers
// waiting until `release(path)`, and one in `missing` is not found. Given a `link`
// ({mbps, latencyMs}), it answers as over a phone's connection: each response starts after the
// latency, and all of them share the link's bandwidth, a chunk at a time.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");

const TYPES = {
  ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png", ".webmanifest": "application/manifest+json",
};

const CHUNK = 16 * 1024;

/// Sends data over the shared link: each chunk takes its turn and its time on it.
function pacedSender(link) {
  let linkFreeAt = 0;
  return (response, data) => {
    const bytesPerMs = link.mbps * 1e6 / 8 / 1000;
    let at = Date.now() + link.latencyMs;
    for (let offset = 0; offset < data.length; offset += CHUNK) {
      const chunk = data.subarray(offset, offset + CHUNK);
      at = Math.max(at, linkFreeAt) + chunk.length / bytesPerMs;
      linkFreeAt = at;
      const last = offset + CHUNK >= data.length;
      setTimeout(() => (last ? response.end(chunk) : response.write(chunk)), at - Date.now());
    }
    if (data.length === 0) setTimeout(() => response.end(), link.latencyMs);
  };
}

function serveSite(root, link) {
  const waiting = [];
  const state = {
    offline: false, requests: 0, root, maxAgeSeconds: 0, held: new Set(), missing: new Set(),
    release(name) {
      state.held.delete(name);
      waiting.splice(0).forEach((answer) => answer());
    },
  };
  const send = link ? pacedSender(link) : (response, data) => response.end(data);
  const server = http.createServer((request, response) => {
    state.requests++;
    if (state.offline) { request.socket.destroy(); return; }
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(state.root, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(path.resolve(state.root))) { response.writeHead(403).end(); return; }
    const answer = () => {
      if (state.held.has(name)) { waiting.push(answer); return; }
      fs.readFile(file, (error, data) => {
        if (error || state.missing.has(name)) { response.writeHead(404).end(); return; }
        const headers = {"Content-Type": TYPES[path.extname(file)] || "application/octet-stream"};
        if (state.maxAgeSeconds) headers["Cache-Control"] = `max-age=${state.maxAgeSeconds}`;
        response.writeHead(200, headers);
        send(response, data);
      });
    };
    answer();
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => {
    resolve({url: `http://127.0.0.1:${server.address().port}/`, state, close: () => server.close()});
  }));
}

module.exports = {serveSite};
