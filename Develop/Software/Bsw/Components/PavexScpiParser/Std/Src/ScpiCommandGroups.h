#pragma once
// The three groups of commands the sink dispatches to. Each reports the error numbers it produces to the
// sink's error queue itself and returns 0, or returns a number for the sink to report.

#include "generator/scpi/ScpiInterfaces.h"

class CIecSink;

struct ScpiCommandCall {
    ULONG commandId;
    bool bQuery;
    const LONG* suffixIndexes;  // ten, zero-based
    ULONG parameterCount;
    const BT_SCPI_PARAMETER* parameters;
    BSTR bstrDevDepInfo;
    IBTScpiOutputBuffer* pOutputBuffer;
};

int HandleAvPlayer(CIecSink& sink, const ScpiCommandCall& call);
int HandleAvGenerator(CIecSink& sink, const ScpiCommandCall& call);
int HandleSystem(CIecSink& sink, const ScpiCommandCall& call);
