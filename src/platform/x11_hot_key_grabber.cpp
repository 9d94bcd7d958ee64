/*
 * Registers F-key hot keys, combined with Shift or Alt, as key grabs on the X11 root window over
 * Qt's own xcb connection, and emits activated with the key's Id when one is pressed. The
 * constructor finds the connection and root window, reads the keysym table and the modifier bits
 * that Num Lock and Alt use, then installs the object as a native event filter. Register turns the
 * function key into a keycode, grabs it under four lock combinations and keeps a Grab record;
 * Unregister and the destructor release those records. nativeEventFilter watches key events
 * reported to the root and remembers the last release, so that auto-repeat does not run a command
 * twice.
 */
#include "platform/x11_hot_key_grabber.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <cstdlib>
#include <memory>

namespace {

// FunctionKey n maps to KeysymF1 + n - 1, so FunctionKey 1 gives KeysymF1 itself.
constexpr std::uint32_t KeysymF1 = 0xffbe; // F2 .. F12 follow in order
constexpr std::uint32_t KeysymNumLock = 0xff7f;
constexpr std::uint32_t KeysymAltL = 0xffe9;
constexpr std::uint32_t KeysymAltR = 0xffea;
// The X error code Register reads as another client already holding the combination; it turns it
// into Result::Taken.
constexpr std::uint8_t ErrorBadAccess = 10;
// Shift, Lock, Control and Mod1..Mod5: the modifier bits of a key event's state.
constexpr std::uint16_t ModifierBits = 0x00ff;

// XCB replies and errors are allocated with malloc and must be freed; XcbReply frees them on every
// return path.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

} // namespace

X11HotKeyGrabber::X11HotKeyGrabber(QObject* parent)
    : HotKeyGrabber(parent)
{
    // A non-GUI application gives no QGuiApplication, and a platform other than X11 gives no X11
    // interface; either way connection_ stays null and Available is false.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    connection_ = x11->connection();
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    // A setup with no screens leaves no root window to grab on, so connection_ is cleared and
    // every method treats the grabber as unavailable.
    if (!screens.rem) {
        connection_ = nullptr;
        return;
    }
    // Qt opens the display's default screen; on a desktop that is the first.
    root_ = screens.data->root;
    ReadKeyboardMapping();
    // The filter is installed only when a connection was found, which is the same condition under
    // which the destructor removes it.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11HotKeyGrabber::~X11HotKeyGrabber()
{
    // Without a connection the constructor installed no filter and Register made no grab, so there
    // is nothing to undo.
    if (!connection_)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    for (const Grab& grab : grabs_)
        Ungrab(grab);
    // xcb_ungrab_key only queues requests; the flush sends them before the object is gone.
    xcb_flush(connection_);
}

bool X11HotKeyGrabber::Available() const
{
    return connection_ != nullptr;
}

void X11HotKeyGrabber::ReadKeyboardMapping()
{
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    minKeycode_ = setup->min_keycode;
    // With keycodes 8..255, for example, count is 248, and keysyms_[k] holds every keysym of
    // keycode minKeycode_ + k.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    XcbReply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr));
    if (mapping) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int perKeycode = mapping->keysyms_per_keycode;
        // If the request fails, keysyms_ stays empty, so KeycodeOf finds nothing and Register
        // answers Unavailable.
        keysyms_.assign(count, {});
        for (int k = 0; k < count; ++k)
            keysyms_[k].assign(syms + k * perKeycode, syms + (k + 1) * perKeycode);
    }

    // Which modifier bits Num Lock and Alt set depends on the keyboard map.
    XcbReply<xcb_get_modifier_mapping_reply_t> modifiers(
        xcb_get_modifier_mapping_reply(connection_, xcb_get_modifier_mapping(connection_), nullptr));
    if (modifiers) {
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(modifiers.get());
        const int perModifier = modifiers->keycodes_per_modifier;
        // The modifier map has eight rows (Shift, Lock, Control, Mod1..Mod5), each perModifier
        // keycodes wide. Row m is the state bit 1 << m, and keycodes outside the table, such as
        // empty slots, are skipped.
        for (int m = 0; m < 8; ++m) {
            for (int i = 0; i < perModifier; ++i) {
                const xcb_keycode_t code = codes[m * perModifier + i];
                if (code < minKeycode_ || std::size_t(code - minKeycode_) >= keysyms_.size())
                    continue;
                for (const std::uint32_t sym : keysyms_[code - minKeycode_]) {
                    if (sym == KeysymNumLock)
                        numLockMask_ |= std::uint16_t(1u << m);
                    else if ((sym == KeysymAltL || sym == KeysymAltR) && m >= 3)
                        altMask_ |= std::uint16_t(1u << m);
                }
            }
        }
    }
    // With no Alt key in the modifier map, Mod1 is used so that an Alt grab still has a modifier
    // bit.
    if (!altMask_)
        altMask_ = XCB_MOD_MASK_1;
}

// This is a linear search in which the lowest keycode carrying the keysym at any level wins. 0
// means no keycode does.
std::uint8_t X11HotKeyGrabber::KeycodeOf(std::uint32_t keysym) const
{
    for (std::size_t k = 0; k < keysyms_.size(); ++k) {
        for (const std::uint32_t sym : keysyms_[k]) {
            if (sym == keysym)
                return std::uint8_t(minKeycode_ + k);
        }
    }
    return 0;
}

// Shift (0x01) with Num Lock on Mod2 (0x10) gives 0x01, 0x11, 0x03 and 0x13. When no Num Lock key
// is mapped, numLockMask_ is 0 and two of the four repeat the others.
std::vector<std::uint16_t> X11HotKeyGrabber::LockVariants(std::uint16_t modifiers) const
{
    return {modifiers, std::uint16_t(modifiers | numLockMask_), std::uint16_t(modifiers | XCB_MOD_MASK_LOCK),
            std::uint16_t(modifiers | numLockMask_ | XCB_MOD_MASK_LOCK)};
}

HotKeyGrabber::Result X11HotKeyGrabber::Register(const HotKey& key)
{
    if (!connection_)
        return Result::Unavailable;
    const std::uint8_t keycode = KeycodeOf(KeysymF1 + std::uint32_t(key.FunctionKey - 1));
    if (!keycode)
        return Result::Unavailable;
    // Any earlier grab under this Id is released first, also when the new attempt then fails, so
    // an Id has at most one Grab.
    Unregister(key.Id);

    // Any modifier other than Alt is grabbed as Shift.
    const Grab grab{key.Id, keycode,
                    key.Modifier == HotKeyModifier::Alt ? altMask_ : std::uint16_t(XCB_MOD_MASK_SHIFT)};
    // Reported to the root window whatever has the focus, our own windows too.
    std::vector<xcb_void_cookie_t> cookies;
    // All four checked requests are sent before any is checked; each xcb_request_check then waits
    // for the server's answer.
    for (const std::uint16_t modifiers : LockVariants(grab.Modifiers))
        cookies.push_back(xcb_grab_key_checked(connection_, 0, root_, modifiers, keycode,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool taken = false;
    bool failed = false;
    for (const xcb_void_cookie_t cookie : cookies) {
        if (XcbReply<xcb_generic_error_t> error{xcb_request_check(connection_, cookie)}) {
            failed = true;
            // One BadAccess among the errors makes the result Taken, while only other errors give
            // Unavailable.
            taken = taken || error->error_code == ErrorBadAccess;
        }
    }
    if (failed) {
        // Half a combination (only with some locks) would be worse than none.
        Ungrab(grab);
        xcb_flush(connection_);
        return taken ? Result::Taken : Result::Unavailable;
    }
    // A Grab is kept only when all four variants took.
    grabs_.push_back(grab);
    return Result::Registered;
}

void X11HotKeyGrabber::Unregister(int id)
{
    if (!connection_)
        return;
    // Every Grab with this Id is removed, not just the first one.
    for (auto it = grabs_.begin(); it != grabs_.end();) {
        if (it->Id == id) {
            Ungrab(*it);
            it = grabs_.erase(it);
        } else {
            ++it;
        }
    }
    // No reply follows an ungrab, so nothing else would send it soon.
    xcb_flush(connection_);
}

void X11HotKeyGrabber::Ungrab(const Grab& grab)
{
    // Releases only this program's grabs; another program's stay untouched.
    for (const std::uint16_t modifiers : LockVariants(grab.Modifiers))
        xcb_ungrab_key(connection_, grab.Keycode, root_, modifiers);
}

bool X11HotKeyGrabber::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // This is the name Qt gives xcb events. With no grabs nothing can match, so the filter returns
    // early.
    if (eventType != "xcb_generic_event_t" || grabs_.empty())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit of response_type marks events sent by another client, so clearing it lets those
    // match as well.
    const std::uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->event != root_)
        return false;

    if (type == XCB_KEY_RELEASE) {
        // Releases are recorded but passed on to Qt.
        lastRelease_ = {key->detail, key->time};
        return false;
    }
    // Shift with Caps Lock and Num Lock on Mod2 gives state 0x13, and 0x13 & 0xff & ~0x12 = 0x01,
    // which matches a Shift grab. Mouse button bits above 0xff drop out as well.
    const std::uint16_t modifiers = key->state & ModifierBits & ~(numLockMask_ | XCB_MOD_MASK_LOCK);
    for (const Grab& grab : grabs_) {
        if (grab.Keycode != key->detail || grab.Modifiers != modifiers)
            continue;
        // A key held down repeats as a release and a press at the same moment;
        // one press runs one command, or the first command's window would be
        // followed by refusals.
        const bool repeat = lastRelease_.Keycode == key->detail && lastRelease_.Time == key->time;
        if (!repeat)
            emit activated(grab.Id);
        // A matching press is consumed, repeats included, so Qt never sees it.
        return true;
    }
    return false;
}
