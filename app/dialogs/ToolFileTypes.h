#pragma once
// The files the program's tools read by their extension: tolerance polygons (".otr"), spectra of light
// (".lrv", also the instruments' correction levels) and of reflectance (".wcb", also the white references of
// their calibration). They are registered as types the program opens, so that a save dialog of another
// type refuses such a name: the tool would not read what was saved under it.

void RegisterToolFileTypes();
