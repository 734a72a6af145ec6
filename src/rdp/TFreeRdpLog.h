#pragma once

// FreeRDP's own log lines go to the category "quenvar.rdp.freerdp" instead of the console: its errors as
// warnings, its warnings as information, the rest as debug lines (all but warnings off unless enabled).
namespace TFreeRdpLog {

// Once per process; later calls do nothing. The level filter of WLOG_LEVEL still applies.
void RouteToQt();

} // namespace TFreeRdpLog
