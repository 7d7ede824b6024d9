// Serves a folder (out/web) on this machine only, for a phone-sized browser on the desktop or
// the browser test. Run: node serve.mjs FOLDER [PORT] (or SKERROW_WEB_PORT); 0 takes a free one.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', // required for streaming compilation
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

/// Starts serving `folder` on 127.0.0.1 and resolves to { server, url }.
export function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    const pathname = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, pathname.endsWith('/') ? pathname + 'index.html' : pathname);
    // Nothing outside the folder, whatever the request says.
    if (file !== root && !file.startsWith(root + path.sep)) {
      response.writeHead(403).end('outside the served folder');
      return;
    }
    try {
      if (!(await stat(file)).isFile()) throw new Error('not a file');
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': Types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      response.end(body);
    } catch {
      response.writeHead(404).end('not found: ' + pathname);
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const asked = port || process.env.SKERROW_WEB_PORT;
  // 8080 unless a port was asked for; when 8080 is taken, any free one.
  const { url } = await serve(folder, Number(asked || 8080)).catch((error) => {
    if (asked || error.code !== 'EADDRINUSE') throw error;
    return serve(folder, 0);
  });
  console.log(`Skerrow is served at ${url} (Ctrl+C stops)`);
}
