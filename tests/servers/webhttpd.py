#!/usr/bin/python3
"""The web side of a test server: serves a folder over HTTP on 127.0.0.1 and a free port,
as a web host publishes the folder its FTP server writes to. Prints "PORT n" once it listens
and stops when its standard input closes.

  --root DIR    the folder it publishes
  --banner      puts a host's banner after the BODY tag and a script before </BODY> of
                every HTML page, as free hosts do
  --stall       never answers a request, as a web server that hangs
  --redirect FROM=TO
                answers a request for a path that begins with FROM with a redirect (301)
                to the same path beginning with TO, as a host does for an old address
"""
import argparse
import functools
import os
import http.server
import re
import sys
import threading

BANNER = b'<div class="host-banner">Hosted free by Example Hosting</div>\n'
SCRIPT = b'<script src="/host-stats.js"></script>\n'


class Handler(http.server.SimpleHTTPRequestHandler):
    banner = False
    redirect = None
    stall = False

    def log_message(self, format, *args):
        sys.stderr.write(format % args + "\n")

    def send_head(self):
        if self.stall:
            threading.Event().wait()
        if self.redirect and self.path.startswith(self.redirect[0]):
            self.send_response(301)
            self.send_header("Location", self.redirect[1] + self.path[len(self.redirect[0]):])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        if not self.banner or not self.path.lower().endswith((".html", ".htm", "/")):
            return super().send_head()
        path = self.translate_path(self.path)
        if path.endswith("/"):
            path += "index.html"
        try:
            with open(path, "rb") as page:
                body = page.read()
        except OSError:
            return super().send_head()
        body = re.sub(rb"(<body[^>]*>)", lambda m: m.group(1) + b"\n" + BANNER, body, count=1, flags=re.I)
        body = re.sub(rb"(</body>)", lambda m: SCRIPT + m.group(1), body, count=1, flags=re.I)
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        import io
        return io.BytesIO(body)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--banner", action="store_true")
    parser.add_argument("--redirect")
    parser.add_argument("--stall", action="store_true")
    options = parser.parse_args()
    Handler.banner = options.banner
    Handler.stall = options.stall
    if options.redirect:
        Handler.redirect = options.redirect.split("=", 1)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Handler, directory=options.root))
    print("PORT %d" % server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    sys.stdin.read()
    os._exit(0)  # a stalled request must not hold the server up


if __name__ == "__main__":
    main()
