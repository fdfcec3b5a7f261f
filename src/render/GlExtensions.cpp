// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/GlExtensions.h"
#include "platform/display.h"

// These stay null until lookUpBufferEntries runs, so none may be called before then.
PFNGLGENBUFFERSARBPROC glGenBuffersARBEntry = nullptr;
PFNGLBINDBUFFERARBPROC glBindBufferARBEntry = nullptr;
PFNGLBUFFERDATAARBPROC glBufferDataARBEntry = nullptr;
PFNGLDELETEBUFFERSARBPROC glDeleteBuffersARBEntry = nullptr;

void lookUpBufferEntries()
{
    // Each address is looked up by the extension's function name and cast to that function's
    // pointer type; all four are replaced on every call.
    glGenBuffersARBEntry = reinterpret_cast<PFNGLGENBUFFERSARBPROC>(platform::procedureAddress("glGenBuffersARB"));
    glBindBufferARBEntry = reinterpret_cast<PFNGLBINDBUFFERARBPROC>(platform::procedureAddress("glBindBufferARB"));
    glBufferDataARBEntry = reinterpret_cast<PFNGLBUFFERDATAARBPROC>(platform::procedureAddress("glBufferDataARB"));
    glDeleteBuffersARBEntry =
        reinterpret_cast<PFNGLDELETEBUFFERSARBPROC>(platform::procedureAddress("glDeleteBuffersARB"));
}
