#pragma once

#include "platform/hot_key_grabber.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <vector>

struct xcb_connection_t;

// Key grabs on the X11 root window through Qt's own connection. Each
// combination is grabbed four times, with and without Num Lock and Caps Lock,
// so the locks do not switch the hot keys off. Without an X11 connection
// (Wayland without XWayland, no display) nothing is available.
class X11HotKeyGrabber final : public HotKeyGrabber, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11HotKeyGrabber(QObject* parent = nullptr);
    ~X11HotKeyGrabber() override;

    bool Available() const override;
    Result Register(const HotKey& key) override;
    void Unregister(int id) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Grab {
        int Id;
        std::uint8_t Keycode;
        std::uint16_t Modifiers;
    };

    void ReadKeyboardMapping();
    std::uint8_t KeycodeOf(std::uint32_t keysym) const;
    std::vector<std::uint16_t> LockVariants(std::uint16_t modifiers) const;
    void Ungrab(const Grab& grab);

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint8_t minKeycode_ = 0;
    std::vector<std::vector<std::uint32_t>> keysyms_; // by keycode - minKeycode_
    std::uint16_t altMask_ = 0;
    std::uint16_t numLockMask_ = 0;
    std::vector<Grab> grabs_;
    struct Release {
        std::uint8_t Keycode = 0;
        std::uint32_t Time = 0;
    };
    Release lastRelease_; // tells a held key's repeats from new presses
};
