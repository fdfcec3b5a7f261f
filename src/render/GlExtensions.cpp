#include "render/GlExtensions.h"
#include <cstring>
#include "platform/display.h"

PFNGLGENBUFFERSARBPROC glGenBuffersARBEntry = nullptr;
PFNGLBINDBUFFERARBPROC glBindBufferARBEntry = nullptr;
PFNGLBUFFERDATAARBPROC glBufferDataARBEntry = nullptr;
PFNGLDELETEBUFFERSARBPROC glDeleteBuffersARBEntry = nullptr;

bool hasExtension(const char* name, const char* extensions)
{
    if (name == nullptr || *name == '\0' || std::strchr(name, ' ') != nullptr || extensions == nullptr) {
        return false;
    }
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at != nullptr; at = std::strstr(at + length, name)) {
        const bool startsWord = at == extensions || at[-1] == ' ';
        const bool endsWord = at[length] == ' ' || at[length] == '\0';
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

bool hasExtension(const char* name) { return hasExtension(name, platform::extensionString()); }

void lookUpBufferEntries()
{
    glGenBuffersARBEntry = reinterpret_cast<PFNGLGENBUFFERSARBPROC>(platform::procedureAddress("glGenBuffersARB"));
    glBindBufferARBEntry = reinterpret_cast<PFNGLBINDBUFFERARBPROC>(platform::procedureAddress("glBindBufferARB"));
    glBufferDataARBEntry = reinterpret_cast<PFNGLBUFFERDATAARBPROC>(platform::procedureAddress("glBufferDataARB"));
    glDeleteBuffersARBEntry =
        reinterpret_cast<PFNGLDELETEBUFFERSARBPROC>(platform::procedureAddress("glDeleteBuffersARB"));
}
