#!/usr/bin/python3
"""Serves a folder as a web site over HTTP on 127.0.0.1 and a free port,
which it prints as its first line: "serwer_strony.py FOLDER". Files get
their usual content types (.html, .css, .js, .xml, .ico)."""
import functools
import http.server
import sys


class Obsluga(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    obsluga = functools.partial(Obsluga, directory=sys.argv[1])
    serwer = http.server.ThreadingHTTPServer(("127.0.0.1", 0), obsluga)
    print(serwer.server_address[1], flush=True)
    serwer.serve_forever()


if __name__ == "__main__":
    main()
