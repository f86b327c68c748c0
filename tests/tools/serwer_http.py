#!/usr/bin/python3
"""A small HTTP server of the tests, on 127.0.0.1 and a free port, which it
prints as its first line. It serves the folder named as its first argument:

  /pliki/NAME   the file NAME, whole
  /ciety/NAME   the file announced whole, then cut off after half of it
  /pusty        an empty body
  /cisza        the headers, then nothing more (a stalled transfer)
  /do/ADDRESS   a redirect to ADDRESS
  anything else 404

"serwer_http.py FOLDER --tls CERT KEY" speaks https with that certificate.
"serwer_http.py --pelny" only listens, with its queue of connections full,
so that a new connection is never taken.
"""
import http.server
import os
import socket
import ssl
import sys
import time


class Obsluga(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def naglowki(self, kod, dlugosc):
        self.send_response(kod)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(dlugosc))
        self.end_headers()

    def do_GET(self):
        czesci = self.path.split("/", 2)
        rodzaj = czesci[1] if len(czesci) > 1 else ""
        reszta = czesci[2] if len(czesci) > 2 else ""
        if rodzaj in ("pliki", "ciety") and "/" not in reszta and reszta not in ("", ".", ".."):
            sciezka = os.path.join(self.server.folder, reszta)
            if os.path.isfile(sciezka):
                with open(sciezka, "rb") as f:
                    dane = f.read()
                self.naglowki(200, len(dane))
                self.wfile.write(dane if rodzaj == "pliki" else dane[: len(dane) // 2])
                self.wfile.flush()
                self.close_connection = True
                return
        elif rodzaj == "pusty":
            self.naglowki(200, 0)
            return
        elif rodzaj == "cisza":
            self.naglowki(200, 1000)
            self.wfile.flush()
            time.sleep(120)
            return
        elif rodzaj == "do":
            self.send_response(302)
            self.send_header("Location", reszta)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.naglowki(404, 0)


def pelna_kolejka():
    gniazdo = socket.socket()
    gniazdo.bind(("127.0.0.1", 0))
    gniazdo.listen(0)
    port = gniazdo.getsockname()[1]
    czekajace = []
    for _ in range(8):
        c = socket.socket()
        c.setblocking(False)
        try:
            c.connect(("127.0.0.1", port))
        except BlockingIOError:
            pass
        czekajace.append(c)
    print(port, flush=True)
    time.sleep(3600)


def main():
    if sys.argv[1] == "--pelny":
        pelna_kolejka()
        return
    serwer = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Obsluga)
    serwer.daemon_threads = True
    serwer.folder = sys.argv[1]
    if len(sys.argv) >= 5 and sys.argv[2] == "--tls":
        kontekst = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        kontekst.load_cert_chain(sys.argv[3], sys.argv[4])
        serwer.socket = kontekst.wrap_socket(serwer.socket, server_side=True)
    print(serwer.server_address[1], flush=True)
    serwer.serve_forever()


if __name__ == "__main__":
    main()
