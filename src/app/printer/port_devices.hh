#pragma once

#include <pappl/pappl.h>

#include "platform/base/io_interfaces.hh"

namespace tenji {

// Adds the serial: and parallel: schemes to PAPPL's own (file:, usb:, socket:), with the
// device list of the serial lines and printer ports of this machine.
void AddPortSchemes();

// The port behind a device of the printer's own schemes, for the job to write to at the port's
// pace; null for a device of PAPPL's schemes.
ByteSink* PortSinkOf(pappl_device_t* device, const char* deviceUri);

}  // namespace tenji
