#!/usr/bin/python3
"""A SCPI client of pavex-host over TCP with PyVISA (pyvisa-py, raw socket, line feed terminated), and
with plain sockets where it counts connections.

    pavex_client.py PORT session        the answers of one client session, as JSON
    pavex_client.py PORT select [APP]   INSTrument:SELect APP when given, then the selection as JSON
    pavex_client.py PORT outputs        every AVGenerator output setting with the generator current, each
                                        followed by 20 other settings; the errors and the slowest answers
    pavex_client.py PORT sessions IDLE  nine clients at once, then eight sessions of which one keeps asking
                                        while the others fall silent for twice IDLE seconds

Answers are taken as the instrument gives them; the test that runs this script judges them.
"""
import json
import socket
import sys
import time

import pyvisa

# Each output setting with a value other than its default.
OUTPUT_SETTINGS = ("AVG:OUTP:HDMI:DVI ON", "AVG:OUTP:COMP:COL RGB", "AVG:OUTP:CVBS:MVIS ON",
                   "AVG:OUTP:CVBS:NPED IRE7_5", "AVG:OUTP:HDMI:HDCP ON", "AVG:OUTP:SCAR:FORM F4_3",
                   "AVG:OUTP:SCAR:MSEL COMP")
FURTHER_SETTINGS = 20


def open_instrument(port):
    manager = pyvisa.ResourceManager("@py")
    instrument = manager.open_resource(f"TCPIP0::127.0.0.1::{port}::SOCKET")
    instrument.read_termination = "\n"
    instrument.write_termination = "\n"
    instrument.timeout = 10000
    return instrument


def error_number(instrument):
    return instrument.query("SYST:ERR?").split(",")[0]


def session(instrument):
    answers = {}
    answers["idn"] = instrument.query("*IDN?")
    answers["short"] = instrument.query("AVG:CONF:AUD:LEV?")
    answers["long"] = instrument.query("AVGenerator:CONFigure:AUDio:LEVel?")
    instrument.write("AVG:CONF:AUD:SAMP:RATE 44.1 KHZ")
    answers["rate_error"] = error_number(instrument)
    answers["rate"] = instrument.query("AVG:CONF:AUD:SAMP:RATE?")
    instrument.write("AVG:CONF:AUD:FREQ:CH9 1000")
    answers["ch9_error"] = error_number(instrument)
    answers["joined"] = instrument.query("AVG:CONF:AUD:SAMP:RATE?;:AVG:CONF:AUD:RES?")
    instrument.write('AVPL:CONF:PLAY "no such stream.ts"')
    answers["quoted_error"] = error_number(instrument)
    answers["quoted"] = instrument.query("AVPL:CONF:PLAY?")
    instrument.write("SYST:COMM:NETW:SET:COMP")
    answers["rename_error"] = error_number(instrument)
    instrument.write("INST:SEL AVG")
    answers["selected_avg"] = instrument.query("INST:SEL?")
    for setting in ("AVG:CONF:VID:AMPL:YCBC 1", "AVG:CONF:VID:LEV:Y 100", "AVG:CONF:VID:LEV:CB 100",
                    "AVG:CONF:VID:LEV:CR 100", "AVG:CONF:VID:AMPL:YCBC 3"):
        instrument.write(setting)
    answers["amplification_error"] = error_number(instrument)
    answers["amplification"] = instrument.query("AVG:CONF:VID:AMPL:YCBC?")
    # The player reads its sink once it is the current application; its first poll comes within a second.
    instrument.write("INST:SEL AVPL")
    edid = b"---"
    for _ in range(100):
        edid = bytes(instrument.query_binary_values("AVPL:READ:EDID:HDMI? BIN", datatype="B", container=bytes))
        if edid != b"---":
            break
        time.sleep(0.1)
    answers["edid"] = edid.hex()
    answers["edid_error"] = error_number(instrument)
    return answers


def timed_query(instrument, text):
    """The answer and the seconds it took."""
    start = time.monotonic()
    answer = instrument.query(text)
    return answer, time.monotonic() - start


def outputs(instrument):
    """Each output setting and the settings after it, with the error and the time of each answer; a
    setting and the error query travel in one message."""
    instrument.write("INST:SEL AVG")
    answers = {"selected": instrument.query("INST:SEL?"), "settings": []}
    level = 0
    for setting in OUTPUT_SETTINGS:
        error, seconds = timed_query(instrument, setting + ";:SYST:ERR?")
        entry = {"setting": setting, "error": error, "seconds": seconds, "further_errors": [],
                 "slowest_further": 0.0}
        for _ in range(FURTHER_SETTINGS):
            level = (level + 1) % 10
            error, seconds = timed_query(instrument, f"AVG:CONF:AUD:LEV -{level};:SYST:ERR?")
            entry["further_errors"].append(error)
            entry["slowest_further"] = max(entry["slowest_further"], seconds)
        answers["settings"].append(entry)
    return answers


def connect(port):
    client = socket.create_connection(("127.0.0.1", int(port)), timeout=20)
    client.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    return client


def read_line(client):
    """One answer line without its line feed; None when the connection ended first."""
    data = b""
    while not data.endswith(b"\n"):
        try:
            chunk = client.recv(4096)
        except ConnectionResetError:
            return None
        if not chunk:
            return None
        data += chunk
    return data[:-1].decode()


def closed_by_server(client):
    """Whether the server has closed the connection (a read ends) without having answered anything."""
    try:
        client.settimeout(5)
        return client.recv(1) == b""
    except ConnectionResetError:
        return True
    except socket.timeout:
        return False


def sessions(port, idle_seconds):
    """Nine clients that ask at once, then one that keeps asking while the others are silent."""
    clients = [connect(port) for _ in range(9)]
    for client in clients:
        client.sendall(b"*IDN?\n")
    first_answers = [read_line(client) for client in clients]
    # Served are those that answered as the instrument; the others were refused.
    served = [client for client, answer in zip(clients, first_answers) if answer and answer.startswith("Brantel,")]
    refused = [client for client in clients if client not in served]
    refused_closed = [closed_by_server(client) for client in refused]
    for client in refused:
        client.close()
    busy, silent = served[0], served[1:]
    busy_answers = []
    end = time.monotonic() + 2 * idle_seconds
    while time.monotonic() < end:
        start = time.monotonic()
        busy.sendall(b"*IDN?\n")
        busy_answers.append({"answer": read_line(busy), "seconds": time.monotonic() - start})
        time.sleep(idle_seconds / 8)
    silent_closed = [closed_by_server(client) for client in silent]
    later = connect(port)
    later.sendall(b"*IDN?\n")
    answers = {"first": first_answers, "refused_closed": refused_closed, "busy": busy_answers,
               "silent_closed": silent_closed, "later": read_line(later)}
    for client in silent + [busy, later]:
        client.close()
    return answers


def main():
    port = sys.argv[1]
    if sys.argv[2] == "sessions":
        print(json.dumps(sessions(port, float(sys.argv[3]))))
        return
    instrument = open_instrument(port)
    if sys.argv[2] == "session":
        answers = session(instrument)
    elif sys.argv[2] == "outputs":
        answers = outputs(instrument)
    else:
        if len(sys.argv) > 3:
            instrument.write("INST:SEL " + sys.argv[3])
        answers = {"selected": instrument.query("INST:SEL?"), "error": error_number(instrument)}
    instrument.close()
    print(json.dumps(answers))


if __name__ == "__main__":
    main()
