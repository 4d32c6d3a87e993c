#!/usr/bin/python3
"""pavex-host on a network of its own: run inside a new network namespace (`unshare -rn`), which only this
script, the host it starts and its client see. An adapter holds an address, the host shows it; the address
is taken away, and the script reports what the host shows then.

    unshare -rn /usr/bin/python3 pavex_network.py PAVEX_HOST [SECONDS]

The adapter is one end of a veth pair whose other end is up too, so that it has a carrier: 192.0.2.20/24
(TEST-NET-1, RFC 5737) with a default route through 192.0.2.1. After the address is gone the client asks
for SECONDS (default 40, four of the host's 10-second refreshes) or until the address it showed
is gone. Prints the answers as JSON; the test that runs this script judges them.
"""
import json
import socket
import subprocess
import sys
import time

ADDRESS = "192.0.2.20"
QUERIES = {"address": "SYST:COMM:NETW:IPAD?", "mask": "SYST:COMM:NETW:SUBN?", "gateway": "SYST:COMM:NETW:GAT?",
           "type": "SYST:COMM:NETW:TYPE?"}


def ip(*arguments):
    subprocess.run(["ip", *arguments], check=True)


def read_line(client):
    data = b""
    while not data.endswith(b"\n"):
        chunk = client.recv(4096)
        if not chunk:
            raise ConnectionError("the host closed the connection")
        data += chunk
    return data[:-1].decode()


def network_values(client):
    values = {}
    for name, query in QUERIES.items():
        client.sendall(query.encode() + b"\n")
        values[name] = read_line(client)
    return values


def ask_until(client, done, seconds):
    """The network values, asked every half second until done(values) or the time is up; the last ones."""
    end = time.monotonic() + seconds
    values = network_values(client)
    while not done(values) and time.monotonic() < end:
        time.sleep(0.5)
        values = network_values(client)
    return values


def main():
    host_program = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 40.0
    ip("link", "set", "lo", "up")
    ip("link", "add", "eth0", "type", "veth", "peer", "name", "eth1")
    ip("addr", "add", ADDRESS + "/24", "dev", "eth0")
    ip("link", "set", "eth1", "up")
    ip("link", "set", "eth0", "up")
    ip("route", "add", "default", "via", "192.0.2.1", "dev", "eth0")

    host = subprocess.Popen([host_program, "--port", "0"], stdout=subprocess.PIPE, text=True)
    answers = {}
    try:
        line = host.stdout.readline()
        answers["listening"] = line.strip()
        port = int(line.rsplit(":", 1)[1])
        with socket.create_connection(("127.0.0.1", port), timeout=30) as client:
            quoted = '"' + ADDRESS + '"'
            answers["with_address"] = ask_until(client, lambda v: v["address"] == quoted, 60)
            ip("addr", "flush", "dev", "eth0")
            answers["without_address"] = ask_until(client, lambda v: v["address"] != quoted, seconds)
    finally:
        host.terminate()
        answers["exit_code"] = host.wait(60)
    print(json.dumps(answers))


if __name__ == "__main__":
    main()
