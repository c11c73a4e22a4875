// A static file server for the built page, as any host would serve it; `offline` makes it
// refuse every request, as a phone without a network would see it.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");

const TYPES = {
  ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png", ".webmanifest": "application/manifest+json",
};

function serveSite(root) {
  const state = {offline: false, requests: 0};
  const server = http.createServer((request, response) => {
    state.requests++;
    if (state.offline) { request.socket.destroy(); return; }
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(root, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(path.resolve(root))) { response.writeHead(403).end(); return; }
    fs.readFile(file, (error, data) => {
      if (error) { response.writeHead(404).end(); return; }
      response.writeHead(200, {"Content-Type": TYPES[path.extname(file)] || "application/octet-stream"});
      response.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => {
    resolve({url: `http://127.0.0.1:${server.address().port}/`, state, close: () => server.close()});
  }));
}

module.exports = {serveSite};
