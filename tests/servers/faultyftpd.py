#!/usr/bin/python3
"""An FTP server for the upload tests: pyftpdlib on 127.0.0.1 with one user, a free port
(printed as "PORT <n>" once it listens) and, on request, one fault:

  refuse:<name>  a STOR of a file called <name> is answered 550
  cut:<name>     the server dies once some bytes of <name> have arrived, as when the
                 line drops in the middle of a file
  stall:<name>   a STOR of <name> is never answered ("STALLED" is printed)
  full:<name>    a STOR of <name> is answered 552, as by a server whose disk is full
  refusemkd:<name>  an MKD of a folder called <name> is answered 550
  stallquit:     QUIT is never answered, as by a server that hangs at the goodbye
  readonly:      every STOR is answered 550, as in a folder one may not write in
  nolist:        MLSD, LIST and NLST are answered 550, as by a server that hides its folders
  norename:      RNFR is answered 502, as by a server that renames nothing

A file goes up under its name and ".pavlet-upload" first, then is renamed: a fault for
<name> applies to both names.

With --cert and --key it speaks explicit FTPS (AUTH TLS) and requires it. --port asks for
a given port instead of a free one (a server started again at the same address).
Every STOR is printed as "STOR <name> <type>" (type a: text, i: binary), and every command
the server receives as "CMD <the line as received>".
It ends when its standard input closes, so a test that dies takes it along.
"""
import argparse
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

parser = argparse.ArgumentParser()
parser.add_argument("--root", required=True)
parser.add_argument("--user", default="pavlet")
parser.add_argument("--password", default="secret")
parser.add_argument("--fault", default="")
parser.add_argument("--cert")
parser.add_argument("--key")
parser.add_argument("--port", type=int, default=0)
args = parser.parse_args()

kind, _, target = args.fault.partition(":")


PART = ".pavlet-upload"


def matches(path):
    name = os.path.basename(path)
    if name.endswith(PART):
        name = name[:-len(PART)]
    return bool(kind) and name == target


base_dtp = DTPHandler
base = FTPHandler
if args.cert:
    # The data connections must speak TLS too: a plain data handler under a TLS control
    # connection answers the client's handshake with a reset.
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

    base_dtp = TLS_DTPHandler
    base = TLS_FTPHandler


class FaultyDTP(base_dtp):
    # A client may start the data connection's TLS handshake as soon as it connects, before
    # it sends STOR; pyftpdlib's data handler takes data it did not ask for as a hang-up and
    # closes, so the client sees a reset. Let the handshake run instead.
    def readable(self):
        if getattr(self, "_ssl_accepting", False):
            return True
        return super().readable()

    # The event, not handle_read: the plain handler maps the event straight onto its own
    # handle_read, and the TLS one must first finish its handshake.
    def handle_read_event(self):
        super().handle_read_event()
        if kind == "cut" and matches(getattr(self.file_obj, "name", "")):
            os._exit(3)


class FaultyHandler(base):
    dtp_handler = FaultyDTP

    def pre_process_command(self, line, cmd, arg):
        print("CMD %r" % line, flush=True)
        if kind == "stallquit" and cmd == "QUIT":
            print("STALLED", flush=True)
            return
        return super().pre_process_command(line, cmd, arg)

    def ftp_MLSD(self, path):
        if kind == "nolist":
            self.respond("550 Listing not allowed.")
            return
        return super().ftp_MLSD(path)

    def ftp_LIST(self, path):
        if kind == "nolist":
            self.respond("550 Listing not allowed.")
            return
        return super().ftp_LIST(path)

    def ftp_NLST(self, path):
        if kind == "nolist":
            self.respond("550 Listing not allowed.")
            return
        return super().ftp_NLST(path)

    def ftp_RNFR(self, path):
        if kind == "norename":
            self.respond("502 Command not implemented.")
            return
        return super().ftp_RNFR(path)

    def ftp_MKD(self, path):
        if kind == "refusemkd" and matches(path):
            self.respond("550 Permission denied.")
            return
        return super().ftp_MKD(path)

    def ftp_STOR(self, file, mode="w"):
        print("STOR %s %s" % (os.path.basename(file), self._current_type), flush=True)
        if kind == "readonly":
            self.respond("550 Permission denied.")
            return
        if kind == "refuse" and matches(file):
            self.respond("550 Not allowed here.")
            return
        if kind == "full" and matches(file):
            self.respond("552 Exceeded storage allocation.")
            return
        if kind == "stall" and matches(file):
            print("STALLED", flush=True)
            return
        return super().ftp_STOR(file, mode)


if args.cert:
    FaultyHandler.certfile = args.cert
    FaultyHandler.keyfile = args.key
    FaultyHandler.tls_control_required = True
    FaultyHandler.tls_data_required = True

authorizer = DummyAuthorizer()
authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
FaultyHandler.authorizer = authorizer
FaultyHandler.passive_ports = None
server = FTPServer(("127.0.0.1", args.port), FaultyHandler)
print("PORT %d" % server.socket.getsockname()[1], flush=True)


def watch_stdin():
    sys.stdin.read()
    os._exit(0)


threading.Thread(target=watch_stdin, daemon=True).start()
server.serve_forever(timeout=0.5)
