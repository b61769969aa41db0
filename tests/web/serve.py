#!/usr/bin/env python3
"""Serves the web build's site on 127.0.0.1, compressed with gzip for browsers that take it.

Usage: serve.py SITE_DIR [PORT]     (port 0 picks a free one; the chosen port is printed)
"""
import functools
import gzip
import http.server
import os
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".js": "text/javascript",
    ".css": "text/css",
    ".html": "text/html; charset=utf-8",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    compressed = {}  # path -> (modification time, gzip bytes)

    def end_headers(self):
        # A rebuilt site shows at the next reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    @classmethod
    def gzipped(cls, path):
        stamp = os.path.getmtime(path)
        cached = cls.compressed.get(path)
        if not cached or cached[0] != stamp:
            with open(path, "rb") as f:
                cached = (stamp, gzip.compress(f.read(), compresslevel=9))
            cls.compressed[path] = cached
        return cached[1]

    def do_GET(self):
        path = self.translate_path(self.path)
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(path):
            return super().do_GET()
        body = self.gzipped(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, format, *args):
        pass  # quiet: the page's own status shows what loads


def make_server(site, port):
    # Compressed once before the first visitor, who would otherwise wait for it.
    for name in os.listdir(site):
        if os.path.isfile(os.path.join(site, name)):
            Handler.gzipped(os.path.join(os.path.abspath(site), name))
    handler = functools.partial(Handler, directory=os.path.abspath(site))
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    site = sys.argv[1]
    server = make_server(site, int(sys.argv[2]) if len(sys.argv) == 3 else 8080)
    print(f"serving {site} on http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
