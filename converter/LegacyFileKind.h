#pragma once
// What a file of the earlier product line holds: its signature gives the kind of data, the layout and
// whether records carry the extended fields; its extension gives the document's measurement type and
// whether the records are targets.

struct LegacyFileKind {
    bool lightSource = false;   // signature: light-source data (else object colour)
    bool binary = false;        // signature: binary records (else text)
    bool extended = false;      // signature: records carry the extended fields
    bool target = false;        // extension, second letter "K": the records are targets
    bool objectColour = false;  // extension, first letter "O": an object-colour document
};
