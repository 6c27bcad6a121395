#!/usr/bin/env python3
"""Serves the web build's page (build/web/site/) over HTTP.

Gzips what it sends when the browser accepts it (the figures in docs/WEB.md
are these sizes), names WebAssembly and the manifest by their media types,
and asks browsers not to cache, so a rebuilt game is the one that loads.

    scripts/web-serve.py [--host 127.0.0.1] [--port 8080] [DIR]
"""
import argparse
import functools
import gzip
import http.server
import os
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".html": "text/html; charset=utf-8",
}
COMPRESSED = {".wasm", ".js", ".html", ".svg", ".webmanifest"}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    zipped = {}  # path -> (modification time, gzipped bytes)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        ext = os.path.splitext(path)[1]
        wants_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (wants_gzip and ext in COMPRESSED and os.path.isfile(path)):
            return super().do_GET()
        body = self.gzipped(path)
        self.send_response(200)
        self.send_header("Content-Type", self.extensions_map.get(ext, "application/octet-stream"))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def gzipped(self, path):
        stamp = os.path.getmtime(path)
        kept = self.zipped.get(path)
        if not kept or kept[0] != stamp:
            with open(path, "rb") as f:
                kept = (stamp, gzip.compress(f.read(), compresslevel=9))
            self.zipped[path] = kept
        return kept[1]

    def log_message(self, format, *args):
        if os.environ.get("KABADDI_SERVE_QUIET") != "1":
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description="Serve the web build of Kabaddi Raid.")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("dir", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "build", "web", "site"))
    args = parser.parse_args()
    site = os.path.abspath(args.dir)
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit(f"no page in {site}: build it with ./run --web")
    handler = functools.partial(PageHandler, directory=site)
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    host = "127.0.0.1" if args.host in ("", "0.0.0.0") else args.host
    print(f"Kabaddi Raid is at http://{host}:{server.server_port}/", flush=True)
    if args.host == "0.0.0.0":
        print(f"  and on this machine's network addresses, port {server.server_port}"
              " (hostname -I lists them)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
