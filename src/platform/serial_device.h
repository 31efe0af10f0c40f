// The host's serial devices, and which of them COM1 and COM2 are.
#pragma once

#include <optional>
#include <string>

#include "platform/serial_port.h"

namespace kpt::platform {

// Opens a serial device or a pseudo-terminal for exclusive use.
OpenedSerialPort OpenSerialDevice(const std::string& path);

// The device of COM1 or COM2; no other number has one.
std::optional<std::string> ComPortDevice(int comPort);

// The COM port that `path` leads to, or 0.
int ComPortOf(const std::string& path);

// The byte with which a radio answers the attention character.
char RadioAcknowledgement();

inline constexpr char DefaultRadioAcknowledgement = 0x06;

}  // namespace kpt::platform
