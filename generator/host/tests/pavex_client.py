#!/usr/bin/python3
"""A SCPI client of pavex-host over TCP with PyVISA (pyvisa-py, raw socket, line feed terminated).

    pavex_client.py PORT session        the answers of one client session, as JSON
    pavex_client.py PORT select [APP]   INSTrument:SELect APP when given, then the selection as JSON

Answers are taken as the instrument gives them; the test that runs this script judges them.
"""
import json
import sys
import time

import pyvisa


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


def main():
    port = sys.argv[1]
    instrument = open_instrument(port)
    if sys.argv[2] == "session":
        answers = session(instrument)
    else:
        if len(sys.argv) > 3:
            instrument.write("INST:SEL " + sys.argv[3])
        answers = {"selected": instrument.query("INST:SEL?"), "error": error_number(instrument)}
    instrument.close()
    print(json.dumps(answers))


if __name__ == "__main__":
    main()
