// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/events.h"
#include <SDL.h>
#include <utility>
#include "platform/canvas.h"
#include "platform/pad.h"
#include "platform/pairs.h"

namespace platform {

namespace {

// A user event carries our quit request (with its exit code) through SDL's own queue,
// so it arrives in order behind what was already waiting.
Uint32 quitEventType()
{
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

// The window system's key codes of every key; the first code of a key is the one injected.
constexpr std::pair<SDL_Keycode, Key> keyCodes[] = {
    {SDLK_a, Key::A}, {SDLK_b, Key::B}, {SDLK_c, Key::C}, {SDLK_d, Key::D}, {SDLK_e, Key::E},
    {SDLK_f, Key::F}, {SDLK_g, Key::G}, {SDLK_h, Key::H}, {SDLK_i, Key::I}, {SDLK_j, Key::J},
    {SDLK_k, Key::K}, {SDLK_l, Key::L}, {SDLK_m, Key::M}, {SDLK_n, Key::N}, {SDLK_o, Key::O},
    {SDLK_p, Key::P}, {SDLK_q, Key::Q}, {SDLK_r, Key::R}, {SDLK_s, Key::S}, {SDLK_t, Key::T},
    {SDLK_u, Key::U}, {SDLK_v, Key::V}, {SDLK_w, Key::W}, {SDLK_x, Key::X}, {SDLK_y, Key::Y},
    {SDLK_z, Key::Z}, {SDLK_0, Key::Digit0}, {SDLK_1, Key::Digit1}, {SDLK_2, Key::Digit2},
    {SDLK_3, Key::Digit3}, {SDLK_4, Key::Digit4}, {SDLK_5, Key::Digit5}, {SDLK_6, Key::Digit6},
    {SDLK_7, Key::Digit7}, {SDLK_8, Key::Digit8}, {SDLK_9, Key::Digit9}, {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2}, {SDLK_F3, Key::F3}, {SDLK_F4, Key::F4}, {SDLK_F5, Key::F5}, {SDLK_F6, Key::F6},
    {SDLK_F7, Key::F7}, {SDLK_F8, Key::F8}, {SDLK_F9, Key::F9}, {SDLK_F10, Key::F10}, {SDLK_F11, Key::F11},
    {SDLK_F12, Key::F12}, {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right}, {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return}, {SDLK_ESCAPE, Key::Escape}, {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftCtrl}, {SDLK_RCTRL, Key::RightCtrl}, {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt}, {SDLK_EQUALS, Key::Plus}, {SDLK_PLUS, Key::Plus}, {SDLK_MINUS, Key::Minus},
    {SDLK_COMMA, Key::Comma}, {SDLK_PERIOD, Key::Period}, {SDLK_SLASH, Key::Slash},
    {SDLK_SEMICOLON, Key::Semicolon}, {SDLK_QUOTE, Key::Apostrophe}, {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_RIGHTBRACKET, Key::RightBracket}, {SDLK_BACKSLASH, Key::Backslash}, {SDLK_BACKQUOTE, Key::Grave},
    {SDLK_INSERT, Key::Insert}, {SDLK_DELETE, Key::Delete}, {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_KP_0, Key::Keypad0},
    {SDLK_KP_1, Key::Keypad1}, {SDLK_KP_2, Key::Keypad2}, {SDLK_KP_3, Key::Keypad3},
    {SDLK_KP_4, Key::Keypad4}, {SDLK_KP_5, Key::Keypad5}, {SDLK_KP_6, Key::Keypad6},
    {SDLK_KP_7, Key::Keypad7}, {SDLK_KP_8, Key::Keypad8}, {SDLK_KP_9, Key::Keypad9},
    {SDLK_KP_PLUS, Key::KeypadPlus}, {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_KP_MULTIPLY, Key::KeypadMultiply}, {SDLK_KP_DIVIDE, Key::KeypadDivide},
    {SDLK_KP_PERIOD, Key::KeypadPeriod},
};

bool translateWindowEvent(const SDL_WindowEvent& event, WindowMessage& message)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        message.type = MessageType::Activate;
        message.minimised = true;
        return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        message.type = MessageType::Activate;
        message.minimised = false;
        return true;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        message.type = MessageType::Size;
        message.width = event.data1;
        message.height = event.data2;
        return true;
    case SDL_WINDOWEVENT_CLOSE:
        message.type = MessageType::Close;
        return true;
    default:
        return false;
    }
}

bool translateKeyEvent(const SDL_KeyboardEvent& event, WindowMessage& message)
{
    message.key = secondOf(keyCodes, event.keysym.sym, Key::None);
    if (message.key == Key::None) {
        return false;
    }
    if (event.type == SDL_KEYDOWN) {
        message.type = MessageType::KeyDown;
        message.repeat = event.repeat != 0;
        noteKeyDown(message.key);
    } else {
        message.type = MessageType::KeyUp;
        noteKeyUp(message.key);
    }
    return true;
}

bool translatePadButton(PadButton button, WindowMessage& message)
{
    if (button == PadButton::None) return false;
    message.type = MessageType::PadButtonDown;
    message.padButton = button;
    return true;
}

// The mouse's window point as the picture pixel under it.
bool translateMouse(MessageType type, int windowX, int windowY, WindowMessage& message)
{
    const PicturePoint point = pictureAt(windowX, windowY);
    message.type = type;
    message.x = point.x;
    message.y = point.y;
    return true;
}

bool translate(const SDL_Event& event, WindowMessage& message)
{
    message = WindowMessage{};
    if (event.type == quitEventType()) {
        message.type = MessageType::Quit;
        message.exitCode = event.user.code;
        return true;
    }
    switch (event.type) {
    case SDL_WINDOWEVENT:
        return translateWindowEvent(event.window, message);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return translateKeyEvent(event.key, message);
    case SDL_MOUSEMOTION:
        return translateMouse(MessageType::MouseMove, event.motion.x, event.motion.y, message);
    case SDL_MOUSEBUTTONDOWN:
        return event.button.button == SDL_BUTTON_LEFT &&
               translateMouse(MessageType::MouseDown, event.button.x, event.button.y, message);
    case SDL_CONTROLLERBUTTONDOWN:
        return translatePadButton(padButtonForCode(event.cbutton.button), message);
    case SDL_CONTROLLERAXISMOTION:
        return translatePadButton(padTriggerCrossed(event.caxis.which, event.caxis.axis, event.caxis.value), message);
    case SDL_CONTROLLERDEVICEADDED:
        padAdded(event.cdevice.which);
        return false;
    case SDL_CONTROLLERDEVICEREMOVED:
        padRemoved(event.cdevice.which);
        return false;
    case SDL_QUIT:
        message.type = MessageType::Close;
        return true;
    default:
        return false;
    }
}

} // namespace

bool takeMessage(WindowMessage& message)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (translate(event, message)) {
            return true;
        }
    }
    return false;
}

bool eventsWaiting()
{
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

void waitForEvent() { SDL_WaitEvent(nullptr); }

void postQuit(int exitCode)
{
    SDL_Event event{};
    event.type = quitEventType();
    event.user.code = exitCode;
    SDL_PushEvent(&event);
}

void injectKey(Key key, bool down, bool repeat)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = firstOf(keyCodes, key, static_cast<SDL_Keycode>(SDLK_UNKNOWN));
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    event.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&event);
}

// The id of a controller that is never open, for injected controller events.
constexpr SDL_JoystickID injectedPad = -1;

void injectPadButton(PadButton button, bool down)
{
    SDL_Event event{};
    if (button == PadButton::LeftTrigger || button == PadButton::RightTrigger) {
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = injectedPad;
        event.caxis.axis = button == PadButton::LeftTrigger ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        event.caxis.value = down ? 32767 : 0;
    } else {
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.which = injectedPad;
        event.cbutton.button = static_cast<Uint8>(padButtonCode(button));
        event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&event);
}

} // namespace platform

namespace platform {

namespace {
void pushWindowEvent(Uint8 kind, int data1, int data2)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    event.window.event = kind;
    event.window.data1 = data1;
    event.window.data2 = data2;
    SDL_PushEvent(&event);
}
} // namespace

void injectClose() { pushWindowEvent(SDL_WINDOWEVENT_CLOSE, 0, 0); }

void injectSize(int width, int height) { pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, width, height); }

void injectActivation(bool minimised)
{
    pushWindowEvent(minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED, 0, 0);
}

void injectMouse(int x, int y, bool click)
{
    SDL_Event event{};
    if (click) {
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = SDL_PRESSED;
        event.button.x = x;
        event.button.y = y;
    } else {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
    }
    SDL_PushEvent(&event);
}

} // namespace platform
