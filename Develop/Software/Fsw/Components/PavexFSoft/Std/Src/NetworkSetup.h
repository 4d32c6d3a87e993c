#pragma once
// The network settings of the group "Setup:Communication" and the default computer name.

#include "CDbTa.h"
#include "CTaNotification.h"

// Writes the host name and, for the last adapter holding a valid address, its address, mask, gateway
// and address type into the caller's write transaction; the caller finishes it. When no adapter holds an
// address, the four values are "---". An adapter list that cannot be read ends the operation quietly;
// only a failed allocation raises an error.
void RefreshNetworkSettings(CDbTaWrite& transaction);

// Names the computer "BT<device name>-<serial number>" (the device name from the registry, the serial
// number read in the notification's transaction) unless it bears that name already, and then reports the
// rename through the error service of the current application. A name the computer does not take is
// signalled as PavexError::ERR_COMPUTER_NAME_REFUSED instead, and nothing is reported renamed.
void SetDefaultComputerName(const CTaNotification& notification);
