#!/usr/bin/python3
"""A calendar server on 127.0.0.1 for the subscription tests.

    feed_server.py DIRECTORY [--https CERT KEY] [--user USER:PASSWORD]

Serves DIRECTORY with python3's http.server, which answers If-Modified-Since
from the files' times, and besides it the faults a published calendar
meets:

    /x/status/CODE          an empty answer with that status (500, 410, 401 ...)
    /x/slow/SECONDS/NAME    NAME after SECONDS of silence
    /x/trickle/SECONDS      a byte every fifth of a second for SECONDS, never the whole body
    /x/truncated/NAME       half of NAME, with the Content-Length of all of it
    /x/html                 an HTML error page with status 200
    /x/loop                 a redirect to itself
    /x/redirect?URL         a redirect to URL
    /x/big/BYTES            a calendar of BYTES bytes, its length announced
    /x/unannounced/BYTES    the same without a Content-Length
    /x/auth/NAME            NAME to a request with the user and password of
                            --user (basic authentication), else 401

Prints the port once it listens, then serves until killed.
"""
import argparse
import base64
import functools
import http.server
import os
import ssl
import sys
import time
import urllib.parse

CALENDAR_HEAD = b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//feed//test//EN\r\n"


class Handler(http.server.SimpleHTTPRequestHandler):
    user = "ann:s3cret"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", content_type="text/calendar", length=None, headers=()):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body) if length is None else length))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def file(self, name):
        with open(os.path.join(self.directory, name), "rb") as f:
            return f.read()

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        parts = url.path.split("/")[1:]
        if not parts or parts[0] != "x":
            return super().do_GET()
        kind = parts[1] if len(parts) > 1 else ""
        if kind == "status":
            return self.answer(int(parts[2]))
        if kind == "slow":
            time.sleep(float(parts[2]))
            return self.answer(200, self.file(parts[3]))
        if kind == "trickle":
            self.send_response(200)
            self.send_header("Content-Type", "text/calendar")
            self.send_header("Content-Length", "1000000")
            self.end_headers()
            end = time.monotonic() + float(parts[2])
            try:
                while time.monotonic() < end:
                    self.wfile.write(b"X")
                    self.wfile.flush()
                    time.sleep(0.2)
            except (BrokenPipeError, ConnectionResetError):
                pass
            self.close_connection = True
            return None
        if kind == "truncated":
            body = self.file(parts[2])
            self.answer(200, body[: len(body) // 2], length=len(body))
            self.wfile.flush()
            self.close_connection = True
            return None
        if kind == "auth":
            token = base64.b64encode(self.user.encode()).decode()
            if self.headers.get("Authorization") != f"Basic {token}":
                return self.answer(401, headers=[("WWW-Authenticate", 'Basic realm="team", charset="UTF-8"')])
            return self.answer(200, self.file(parts[2]))
        if kind == "html":
            return self.answer(200, b"<html><body><h1>Service unavailable</h1></body></html>", "text/html")
        if kind == "loop":
            return self.answer(302, headers=[("Location", "/x/loop")])
        if kind == "redirect":
            return self.answer(302, headers=[("Location", urllib.parse.unquote(url.query))])
        if kind in ("big", "unannounced"):
            size = int(parts[2])
            body = CALENDAR_HEAD + b"X-FILL:" + b"x" * max(0, size - len(CALENDAR_HEAD) - 30) + b"\r\nEND:VCALENDAR\r\n"
            self.send_response(200)
            self.send_header("Content-Type", "text/calendar")
            if kind == "big":
                self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            try:
                self.wfile.write(body)
            except (BrokenPipeError, ConnectionResetError):
                pass
            self.close_connection = True
            return None
        return self.answer(404)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("directory")
    parser.add_argument("--https", nargs=2, metavar=("CERT", "KEY"))
    parser.add_argument("--user", default=Handler.user)
    args = parser.parse_args()
    Handler.user = args.user
    handler = functools.partial(Handler, directory=args.directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    if args.https:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(*args.https)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
