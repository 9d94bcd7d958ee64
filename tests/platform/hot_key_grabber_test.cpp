#include "platform/x11_hot_key_grabber.h"

#include <gtest/gtest.h>

namespace {

// Without an X11 connection (here: no GUI application at all, as on Wayland
// without XWayland) the hot keys are simply not there.
TEST(X11HotKeyGrabber, WithoutADisplayNothingIsAvailableAndNothingBreaks)
{
    X11HotKeyGrabber grabber;
    EXPECT_FALSE(grabber.Available());
    for (const HotKey& key : HotKeyTable())
        EXPECT_EQ(grabber.Register(key), HotKeyGrabber::Result::Unavailable) << key.Keys;
    grabber.Unregister(1);
    grabber.Unregister(99);
}

} // namespace
