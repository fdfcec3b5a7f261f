// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/keys.h"
#include "platform/pad.h"

// The window's messages, taken from the event queue one at a time without waiting.
namespace platform {

enum class MessageType { Activate, Size, Close, KeyDown, KeyUp, PadButtonDown, Quit, MouseMove, MouseDown };

struct WindowMessage {
    MessageType type = MessageType::Close;
    bool minimised = false;  // Activate
    int width = 0;           // Size: the new client area
    int height = 0;
    Key key = Key::None;     // KeyDown, KeyUp
    bool repeat = false;     // KeyDown: auto-repeat of a held key
    PadButton padButton = PadButton::None; // PadButtonDown: the button pressed
    int exitCode = 0;        // Quit
    int x = 0;               // MouseMove, MouseDown (left button): the picture pixel, origin upper left
    int y = 0;
};

// Takes the next message if there is one. Events the game does not handle are skipped.
// Key-down and key-up events also update the key states of keys.h. Controllers plugged in or
// out are opened or closed (pad.h). A controller's button press, or a trigger pushed past a
// quarter of its travel, comes as PadButtonDown; no other axis motion makes a message, so a
// resting stick's noise never reaches the game.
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
// A button of a controller that is not open; a trigger moves from rest to full or back.
void injectPadButton(PadButton button, bool down);
void injectClose();
void injectSize(int width, int height);
void injectActivation(bool minimised);
// A mouse move to, or a left click at, a window point (origin upper left).
void injectMouse(int x, int y, bool click);

} // namespace platform
