#pragma once
// The plug-ins are built with hidden symbols; what the database or another module may reach by name is
// marked here.

#define PAVEX_PLUGIN_EXPORT __attribute__((visibility("default")))
#define PAVEX_PLUGIN_C_EXPORT extern "C" __attribute__((visibility("default")))
