#!/usr/bin/python3
"""A small FTP server of the tests (pyftpdlib), on 127.0.0.1 and a free port,
which it prints as its first line:

  serwer_ftp.py FOLDER USER PASSWORD DIARY [--tls CERT KEY | --zastoj]

FOLDER is the user's login folder (read and write). Every command received
goes to the file DIARY, one line each, as the command's name and its
argument (the argument of PASS is never written); an opened and a closed
control connection add the lines "POLACZENIE" and "ROZLACZENIE". With
--tls the server offers explicit TLS (AUTH TLS) with that certificate; with
--zastoj it stops dead (for two minutes) as soon as a file's data arrive.
"""
import logging
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


def obsluga(podstawa, dziennik):
    class Obsluga(podstawa):
        def zapisz(self, linia):
            with open(dziennik, "a", encoding="utf-8") as f:
                f.write(linia + "\n")

        def on_connect(self):
            self.zapisz("POLACZENIE")

        def on_disconnect(self):
            self.zapisz("ROZLACZENIE")

        def pre_process_command(self, line, cmd, arg):
            self.zapisz(cmd if cmd == "PASS" or not arg else cmd + " " + arg)
            return super().pre_process_command(line, cmd, arg)

    return Obsluga


class Zastoj(DTPHandler):
    def handle_read(self):
        time.sleep(120)

    handle_read_event = handle_read


def main():
    folder, uzytkownik, haslo, dziennik = sys.argv[1:5]
    logging.basicConfig(level=logging.CRITICAL)
    autoryzacja = DummyAuthorizer()
    autoryzacja.add_user(uzytkownik, haslo, folder, perm="elradfmwMT")
    podstawa = FTPHandler
    if len(sys.argv) >= 8 and sys.argv[5] == "--tls":
        from pyftpdlib.handlers import TLS_FTPHandler
        podstawa = TLS_FTPHandler
        podstawa.certfile = sys.argv[6]
        podstawa.keyfile = sys.argv[7]
    klasa = obsluga(podstawa, dziennik)
    if "--zastoj" in sys.argv[5:]:
        klasa.dtp_handler = Zastoj
    klasa.authorizer = autoryzacja
    klasa.banner = "serwer testowy"
    klasa.auth_failed_timeout = 0.1
    serwer = FTPServer(("127.0.0.1", 0), klasa)
    print(serwer.address[1], flush=True)
    serwer.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
