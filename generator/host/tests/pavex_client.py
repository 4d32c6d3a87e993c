#!/usr/bin/python3
"""A SCPI client of pavex-host over TCP with PyVISA (pyvisa-py, raw socket, line feed terminated), and
with plain sockets where it counts connections.

    pavex_client.py PORT session        the answers of one client session, as JSON
    pavex_client.py PORT select [APP]   INSTrument:SELect APP when given, then the selection as JSON
    pavex_client.py PORT outputs        every AVGenerator output setting with the generator current, each
                                        followed by 20 other settings, and their errors
    pavex_client.py PORT sessions IDLE  nine clients at once, then eight sessions of which one keeps asking
                                        while the others fall silent for twice IDLE seconds
    pavex_client.py PORT readme README   the README's pavex-host example as written, on this port
    pavex_client.py PORT user AVFILE TSFILE
                                        what a user of the standard meets: EDID texts then *IDN?, every
                                        enumerated answer sent back, a number beyond a double, *RST,
                                        decimal numbers for integers, a play without a file and a play of
                                        each file, which fails

Answers are taken as the instrument gives them; the test that runs this script judges them.
"""
import contextlib
import io
import json
import re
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
    # The switch is complete when the next command runs: the player has read its sink.
    instrument.write("INST:SEL AVPL")
    edid = bytes(instrument.query_binary_values("AVPL:READ:EDID:HDMI? BIN", datatype="B", container=bytes))
    answers["edid"] = edid.hex()
    answers["edid_error"] = error_number(instrument)
    return answers


def outputs(instrument):
    """Each output setting and the settings after it, with the error of each; a setting and the error
    query travel in one message."""
    instrument.write("INST:SEL AVG")
    answers = {"selected": instrument.query("INST:SEL?"), "settings": []}
    level = 0
    for setting in OUTPUT_SETTINGS:
        entry = {"setting": setting, "error": instrument.query(setting + ";:SYST:ERR?"), "further_errors": []}
        for _ in range(FURTHER_SETTINGS):
            level = (level + 1) % 10
            entry["further_errors"].append(instrument.query(f"AVG:CONF:AUD:LEV -{level};:SYST:ERR?"))
        answers["settings"].append(entry)
    return answers


# The settings of the command tree that take a value of a list, with every value in its long form; the
# instrument answers each in its short form. A query of the same header reads the setting back. PLAY is left
# out: without a file the play cannot start, and says so (the plays of "user").
ENUMERATED_SETTINGS = {
    "AVPL": (
        ("AVPL:CONF:TV:STAN", ("ATSC", "DVB")),
        ("AVPL:CONF:VID:ASP", ("AUTO", "R4_3", "R16_9")),
        ("AVPL:CONF:VID:RES", ("AUTO", "I1080", "P720", "I480_576")),
        ("AVPL:OUTP:COMP:COL", ("RGB", "YPBPR")),
        ("AVPL:OUTP:CVBS:MVIS", ("ON", "OFF")),
        ("AVPL:OUTP:CVBS:NPED", ("IRE7_5", "OFF")),
        ("AVPL:OUTP:HDMI:DVI", ("ON", "OFF")),
        ("AVPL:OUTP:HDMI:HDCP", ("ON", "OFF")),
        ("AVPL:OUTP:SCAR:FORM", ("F4_3", "F16_9", "OFF")),
        ("AVPL:OUTP:SCAR:MSEL", ("COMPONENT", "YC", "CVBS")),
        ("AVPL:CONF:COMM", ("PAUSE", "STOP")),
    ),
    "AVG": (
        ("AVG:CONF:AUD:SEL", ("MUTE", "VIDEOFILE", "SINGLE", "VARIOUS", "CH1", "CH2", "CH3", "CH4", "CH5",
                              "CH6", "CH7", "CH8", "VIDEOFILE")),
        ("AVG:CONF:PIX", ("ON", "OFF")),
        ("AVG:CONF:VID:ADJ", ("VARIABLE", "CALIBRATED")),
        ("AVG:CONF:VID:CLIP", ("B11", "B10", "B9", "B8", "B7", "B6", "B5", "OFF")),
        ("AVG:OUTP:COMP:COL", ("RGB", "YPBPR")),
        ("AVG:OUTP:CVBS:MVIS", ("ON", "OFF")),
        ("AVG:OUTP:CVBS:NPED", ("IRE7_5", "OFF")),
        ("AVG:OUTP:HDMI:DVI", ("ON", "OFF")),
        ("AVG:OUTP:HDMI:HDCP", ("ON", "OFF")),
        ("AVG:OUTP:SCAR:FORM", ("F4_3", "F16_9", "OFF")),
        ("AVG:OUTP:SCAR:MSEL", ("COMPONENT", "YC", "CVBS")),
        ("AVG:CONF:COMM", ("PAUSE", "STOP")),
    ),
}


def readme(port, path):
    """Runs the README's example on the port, as written, and keeps what it printed and read."""
    with open(path, encoding="utf-8") as file:
        text = file.read()
    section = text[text.index("`pavex-host [--port N]"):]
    code = re.search(r"```python\n(.*?)```", section, re.S).group(1)
    code = "\n".join(line[2:] if line.startswith("  ") else line for line in code.splitlines())
    printed = io.StringIO()
    names = {}
    with contextlib.redirect_stdout(printed):
        exec(code.replace("5025", str(port)), names)
    return {"printed": printed.getvalue().splitlines(), "edid": bytes(names.get("edid", b"")).hex()}


def error_entry(instrument):
    return instrument.query("SYST:ERR?")


def sent_back(instrument, application):
    """Each value of each enumerated setting: set in its long form, its answer sent back, read again."""
    instrument.write("INST:SEL " + application)
    results = []
    for header, values in ENUMERATED_SETTINGS[application]:
        for value in values:
            instrument.write(f"{header} {value}")
            set_error = error_number(instrument)
            answer = instrument.query(header + "?")
            instrument.write(f"{header} {answer}")
            results.append({"setting": f"{header} {value}", "set_error": set_error, "answer": answer,
                            "sent_back_error": error_entry(instrument), "again": instrument.query(header + "?")})
    return results


def first_error(instrument, polls=100):
    """The first entry of the error queue, waiting a little for one to come."""
    entry = error_entry(instrument)
    for _ in range(polls):
        if not entry.startswith("0,"):
            break
        time.sleep(0.1)
        entry = error_entry(instrument)
    return entry


def user(instrument, av_file, ts_file):
    answers = {}
    # An EDID as text is one answer line; the next query gets its own answer.
    texts = []
    for application in ("AVPL", "AVG"):
        instrument.write("INST:SEL " + application)
        for sink in ("HDMI", "VGA"):
            texts.append({"query": f"{application}:READ:EDID:{sink}? ASC",
                          "answer": instrument.query(f"{application}:READ:EDID:{sink}? ASC"),
                          "idn": instrument.query("*IDN?")})
    answers["edid_texts"] = texts
    answers["sent_back"] = sent_back(instrument, "AVPL") + sent_back(instrument, "AVG")
    selections = []
    for application in ("TSPL", "AVPL", "AVG"):
        instrument.write("INST:SEL " + application)
        answer = instrument.query("INST:SEL?")
        instrument.write("INST:SEL " + answer)
        selections.append({"selected": application, "answer": answer, "sent_back_error": error_entry(instrument)})
    answers["selections"] = selections

    # Beyond the largest double, and just within it.
    instrument.write("AVG:CONF:AUD:LEV -6")
    numbers = []
    for number in ("1E309", "-1E400", "1E308"):
        instrument.write("AVG:CONF:AUD:LEV " + number)
        numbers.append({"number": number, "error": error_number(instrument),
                        "level": instrument.query("AVG:CONF:AUD:LEV?")})
    answers["numbers"] = numbers

    # *RST after settings other than their defaults.
    for setting in ("INST:SEL AVG", "AVG:CONF:PIX ON", "AVG:OUTP:HDMI:DVI ON", "AVG:CONF:AUD:LEV -12"):
        instrument.write(setting)
    before = {query: instrument.query(query) for query in ("INST:SEL?", "AVG:CONF:PIX?", "AVG:OUTP:HDMI:DVI?",
                                                           "AVG:CONF:AUD:LEV?")}
    instrument.write("*RST")
    answers["reset"] = {"error": error_entry(instrument), "before": before,
                        "after": {query: instrument.query(query) for query in before}}

    # A decimal number for an integer setting, and for an event enable register.
    instrument.write("INST:SEL AVG")
    integers = []
    for header, number in (("AVG:CONF:PIX:HOR", "3.7"), ("AVG:CONF:PIX:HOR", "-2.5"), ("AVG:CONF:AUD:CALL", "2.5"),
                           ("*ESE", ".5")):
        instrument.write(f"{header} {number}")
        integers.append({"setting": f"{header} {number}", "error": error_entry(instrument),
                         "value": instrument.query(header + "?")})
    instrument.write("*ESE 0")
    answers["integers"] = integers

    # A play of a file that does not exist, so that none is chosen, then of a file that cannot be played.
    plays = []
    for application, name in (("AVG", "missing.avf"), ("AVPL", "missing.ts"), ("AVG", av_file), ("AVPL", ts_file)):
        instrument.write("INST:SEL " + application)
        instrument.write("*CLS")
        instrument.write(f'{application}:CONF:PLAY "{name}"')
        choose_error = error_entry(instrument)
        instrument.write("*CLS")
        instrument.write(application + ":CONF:COMM PLAY")
        plays.append({"application": application, "file": name, "choose_error": choose_error,
                      "play_error": first_error(instrument), "state": instrument.query(application + ":READ:COMM?")})
        # The setting keeps the PLAY asked for, and a file chosen next would start at once.
        instrument.write(application + ":CONF:COMM STOP")
    answers["plays"] = plays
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
    if sys.argv[2] == "readme":
        print(json.dumps(readme(port, sys.argv[3])))
        return
    instrument = open_instrument(port)
    if sys.argv[2] == "session":
        answers = session(instrument)
    elif sys.argv[2] == "user":
        answers = user(instrument, sys.argv[3], sys.argv[4])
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
