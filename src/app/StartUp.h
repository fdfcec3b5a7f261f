#pragma once
#include <GL/gl.h>
#include <GL/glext.h>

// Loads all content and brings every subsystem to its start state, in a fixed order.
// Needs the window's OpenGL context current. False when the game cannot run.
bool initScene();

// Whole-word search of `name` in a space-separated extension list.
bool hasExtension(const char* name, const char* extensions);
// The same over the current context's extension string.
bool hasExtension(const char* name);

// Entry points of the buffer-object extension, filled when the context offers it.
extern PFNGLGENBUFFERSARBPROC glGenBuffersARBEntry;
extern PFNGLBINDBUFFERARBPROC glBindBufferARBEntry;
extern PFNGLBUFFERDATAARBPROC glBufferDataARBEntry;
extern PFNGLDELETEBUFFERSARBPROC glDeleteBuffersARBEntry;
