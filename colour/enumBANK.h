#pragma once
// The measurement kind of a document (0 .. 6). It decides the banks a measurement fills, which item
// list the colour library offers (light-source items or object-colour items) and how the instrument
// measures. Stored as a 32-bit integer in documents; the underlying type is fixed so that any stored
// value converts without surprise.

enum enumBANK : int {
    BANK_NONE = 0,          // not set yet, or no instrument
    BANK_GENERIC = 1,       // one bank; no instrument reports this kind
    BANK_NORMAL = 2,        // one bank of light-source data
    BANK_REFLECTANCE = 3,   // one bank of object-colour (reflectance) data
    BANK_CONTRAST = 4,      // two banks: 501, 502
    BANK_RGB = 5,           // three banks: 503, 504, 505
    BANK_RGB_CONTRAST = 6,  // five banks: 501 .. 505
};
