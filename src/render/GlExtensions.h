// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on: platform/display (the context's extension string and entry points).
#include <GL/gl.h>
#include <GL/glext.h>

// Entry points of the buffer-object extension, filled by `lookUpBufferEntries`.
extern PFNGLGENBUFFERSARBPROC glGenBuffersARBEntry;
extern PFNGLBINDBUFFERARBPROC glBindBufferARBEntry;
extern PFNGLBUFFERDATAARBPROC glBufferDataARBEntry;
extern PFNGLDELETEBUFFERSARBPROC glDeleteBuffersARBEntry;

// Fills the buffer-object entry points from the current context; call it only when the
// context names the extension (the lookup answers for unknown names too).
void lookUpBufferEntries();
