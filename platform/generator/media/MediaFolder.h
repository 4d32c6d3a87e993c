#pragma once
// The media folder: every file the generator family reads or writes on a client's behalf lies below it.
// Its place is the setting "Pavex/Directories/Media" of the settings store (default
// "<PAVEX_HOME>/media/"). File names arrive from remote clients, in Windows or Linux form, so a name is
// accepted only when the file it names stays inside the folder:
//
//   std::string path;
//   if (!BtResolveMediaPath("D:\\clips\\bars.avf", path)) return ERR_FILE_WRITE_OR_OPEN;
//   // path == "<media folder>/clips/bars.avf"

#include <string>
#include <string_view>

// The media folder with a trailing '/', created on first use.
std::string BtMediaFolder();

// Turns a file name into the path of that file inside the media folder. "\" counts as "/"; a drive
// letter ("C:", "C:\") stands for the media folder, and so does a relative name's starting point. An
// absolute name is taken only when it already lies inside the folder. Refused (false, path emptied): an
// empty name, any ".." part, and a name that leaves the folder through a symbolic link. Links that stay
// inside are followed: the path handed back holds no link in the part that exists.
bool BtResolveMediaPath(std::string_view name, std::string& path);
