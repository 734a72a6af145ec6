#pragma once

typedef struct rdp_freerdp freerdp;
typedef struct rdp_context rdpContext;
class TFreeRdpSession;

// FreeRDP's C callbacks: each finds the session of its context and hands the call to it.
namespace TFreeRdpCallbacks {

// The client entry points' new and free hooks set the instance callbacks and the session pointer slot.
int ClientEntry(void *entryPoints);
void SetSession(rdpContext *context, TFreeRdpSession *session);
TFreeRdpSession *Session(rdpContext *context);
// Registered in pre-connect: channel events, session information.
bool InstallPreConnect(rdpContext *context);
// Registered in post-connect, after gdi_init: painting, desktop resize and the pointer.
bool InstallPostConnect(rdpContext *context);
// The reconnect loop's check whether to go on waiting.
int KeepWaiting(freerdp *instance);

} // namespace TFreeRdpCallbacks
