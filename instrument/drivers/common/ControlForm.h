#pragma once
// Which build a shared control behaves as. The drivers' form takes its texts from the driver library that
// uses it and refuses silently where the application's form explains; the application's form takes its
// texts from the application's resource module.

enum class ControlForm { Driver, Application };
