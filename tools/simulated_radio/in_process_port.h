#pragma once

#include "platform/clock.h"
#include "platform/serial_port.h"
#include "simulated_radio/cable.h"

namespace kpt::sim {

// A serial port with a radio at its other end, inside the process. Radio and clock must outlive it. After the radio has
// hung up, the port reports itself unplugged and cannot be opened again.
platform::OpenedSerialPort OpenPort(Radio& radio, const platform::Clock& clock, Pace pace = Pace::Instant);

}  // namespace kpt::sim
