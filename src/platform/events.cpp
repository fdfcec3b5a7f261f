/*
 * Turns SDL's event queue into the game's WindowMessage stream and pushes synthetic events back
 * into that same queue. takeMessage polls SDL events and hands each to translate, which resets the
 * message and returns true only for kinds the game handles, so other events are dropped along the
 * way. The key and controller translations also call noteKeyDown and noteKeyUp, and controller
 * plug and unplug events go to padAdded and padRemoved without producing a message. postQuit and
 * the inject functions push ordinary SDL events, so those events pass through the same translation
 * in queue order.
 */
#include "platform/events.h"
#include <SDL.h>
#include "platform/pad.h"

namespace platform {

namespace {

// A user event carries our quit request (with its exit code) through SDL's own queue,
// so it arrives in order behind what was already waiting.
Uint32 quitEventType()
{
    // Registered on the first call and cached. postQuit and translate must compare against the
    // same number, and a second registration would return a different one.
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

struct KeyName {
    SDL_Keycode code;
    Key key;
};

// Searched linearly in both directions. Where two codes map to one Key (equals and plus, return
// and keypad enter), codeFor returns the first one listed, so an injected Plus arrives as
// SDLK_EQUALS.
constexpr KeyName keyNames[] = {
    {SDLK_a, Key::A},       {SDLK_b, Key::B},        {SDLK_c, Key::C},     {SDLK_d, Key::D},
    {SDLK_g, Key::G},       {SDLK_m, Key::M},       {SDLK_n, Key::N},        {SDLK_p, Key::P},     {SDLK_q, Key::Q},
    {SDLK_r, Key::R},       {SDLK_s, Key::S},        {SDLK_v, Key::V},        {SDLK_w, Key::W},     {SDLK_x, Key::X},
    {SDLK_y, Key::Y},       {SDLK_F1, Key::F1},      {SDLK_F2, Key::F2},   {SDLK_F3, Key::F3},
    {SDLK_F4, Key::F4},     {SDLK_F5, Key::F5},      {SDLK_F6, Key::F6},   {SDLK_F7, Key::F7},
    {SDLK_F8, Key::F8},     {SDLK_F9, Key::F9},      {SDLK_EQUALS, Key::Plus},
    {SDLK_PLUS, Key::Plus}, {SDLK_MINUS, Key::Minus}, {SDLK_SPACE, Key::Space},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_UP, Key::Up},  {SDLK_DOWN, Key::Down},
    {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
};

Key keyFor(SDL_Keycode code)
{
    for (const KeyName& name : keyNames) {
        if (name.code == code) return name.key;
    }
    return Key::None;
}

SDL_Keycode codeFor(Key key)
{
    for (const KeyName& name : keyNames) {
        if (name.key == key) return name.code;
    }
    return SDLK_UNKNOWN;
}

bool translateWindowEvent(const SDL_WindowEvent& event, WindowMessage& message)
{
    // Restoring and gaining focus both report an active window that is not minimised. Any other
    // window event, such as a move, makes no message.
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
    message.key = keyFor(event.keysym.sym);
    if (message.key == Key::None) {
        return false;
    }
    if (event.type == SDL_KEYDOWN) {
        message.type = MessageType::KeyDown;
        // Auto-repeated downs also reach noteKeyDown, so the recorded key state sees every repeat.
        message.repeat = event.repeat != 0;
        noteKeyDown(message.key);
    } else {
        message.type = MessageType::KeyUp;
        noteKeyUp(message.key);
    }
    return true;
}

// A controller's command button arrives as a tap of its key: a key-down message for the key
// commands, and a latched press for the keys sampled each frame (R).
bool translatePadButton(const SDL_ControllerButtonEvent& event, WindowMessage& message)
{
    message.key = padButtonKey(event.button);
    if (message.key == Key::None) {
        return false;
    }
    message.type = MessageType::KeyDown;
    // Down followed at once by up records a press for keys sampled each frame, without leaving the
    // key held.
    noteKeyDown(message.key);
    noteKeyUp(message.key);
    return true;
}

bool translate(const SDL_Event& event, WindowMessage& message)
{
    // Reset, so no field from an earlier message carries over into this one.
    message = WindowMessage{};
    // Checked before the switch because the registered type is a runtime value and cannot be a
    // case label.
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
    case SDL_CONTROLLERBUTTONDOWN:
        return translatePadButton(event.cbutton, message);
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
    // Skips untranslated events within a single call. It returns false only once the queue is
    // drained.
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
    // Pumping first moves pending window-system events into the queue so the peek counts them.
    // With a null array, PEEKEVENT only counts and removes nothing.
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
    event.key.keysym.sym = codeFor(key);
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    // Addressed to the window of the current GL context, as a real key event for the game window
    // would be.
    event.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&event);
}

} // namespace platform

namespace platform {

namespace {
void pushWindowEvent(Uint8 kind, int data1, int data2)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // Targets the current GL context's window, as a real window event would.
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

} // namespace platform
