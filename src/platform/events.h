// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/keys.h"

// The window's messages, taken from the event queue one at a time without waiting.
namespace platform {

enum class MessageType { Activate, Size, Close, KeyDown, KeyUp, Quit };

struct WindowMessage {
    MessageType type = MessageType::Close;
    bool minimised = false;  // Activate
    int width = 0;           // Size: the new client area
    int height = 0;
    Key key = Key::None;     // KeyDown, KeyUp
    bool repeat = false;     // KeyDown: auto-repeat of a held key
    int exitCode = 0;        // Quit
};

// Takes the next message if there is one. Events the game does not handle are skipped.
// Key-down and key-up events also update the key states of keys.h. Controllers plugged in or
// out are opened or closed (pad.h); a controller's command button comes as a key-down of its
// key, its key tapped.
bool takeMessage(WindowMessage& message);

// True when any event waits in the queue. takeMessage can say there is none while events
// pushed during its own polling wait for the next call.
bool eventsWaiting();

// Blocks until some event is waiting (used while minimised or paused, instead of spinning).
void waitForEvent();

// Queues a quit message behind the events already waiting.
void postQuit(int exitCode);

// Feed events into the queue exactly as the window system would deliver them.
void injectKey(Key key, bool down, bool repeat = false);
void injectClose();
void injectSize(int width, int height);
void injectActivation(bool minimised);

} // namespace platform
