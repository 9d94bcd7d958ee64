"""What the shutdown tests share: a quiet normal start with the hot keys on,
the shutdown window filled in by keyboard, and the calls a mocked logind got."""

import dbus

from settings_record import encode, entry

START = "2026-03-14 09:04:50"
SCHEDULER = entry("English", 197)  # also the countdown's caption for shutting down
SETTINGS = encode({"LastCheckHour": 9, "LastCheckMinute": 4, "BirthdayCheckMonth": 3,
                   "BirthdayCheckDay": 14, "Talk": 0, "UseAnimation": 0, "ShowHistory": 0,
                   "UseHotKeys": 1})
STRINGS = b"English\r\nArial\r\n\r\n"
ACTIONS = {"None": 0, "ShutDown": 1, "Reboot": 2, "LogOFF": 3}


def prepare(s):
    s.write_data("Settings.cw", SETTINGS)
    s.write_data("Str.cw", STRINGS)


def open_scheduler(s):
    """Shift+F7 from the desktop; returns the shutdown window."""
    s.wait_tray_icon()
    s.focus_desktop()
    s.key("shift+F7")
    return s.wait_window(SCHEDULER)[0]


def fill_in(s, window, hours, minutes, action):
    """Types the time into the boxes and picks the action; the focus is then
    on the action list."""
    keys = " ".join(hours) + " Tab " + " ".join(minutes) + " Tab" + " Down" * ACTIONS[action]
    s.key(keys, window=window)


MOCK = "org.freedesktop.DBus.Mock"
LOGIND = ("org.freedesktop.login1", "/org/freedesktop/login1")


def on_mock(address, service, path, call, *args):
    """Calls a method of python3-dbusmock's own interface on a mocked object."""
    bus = dbus.bus.BusConnection(address)
    try:
        return getattr(bus.get_object(service, path), call)(*args, dbus_interface=MOCK)
    finally:
        bus.close()


def mock_calls(address, service, path, method=None):
    """[(method, [arguments])] a mocked object received, in order."""
    calls = on_mock(address, service, path, "GetCalls")
    result = [(str(name), [str(a) for a in args]) for _, name, args in calls]
    return [c for c in result if method is None or c[0] == method]


def logind_calls(s, method=None):
    return mock_calls(s.system_bus, *LOGIND, method)
