""""Do Now" in the shutdown window against a mocked logind: a refused
shutdown is reported and asks nothing more; logging off with no session
manager on the bus ends this program's own logind session."""

import sys
import unittest

import dbus
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session, wait_until  # noqa: E402
from settings_record import entry  # noqa: E402
from shutdown_steps import (LOGIND, SCHEDULER, START, fill_in, logind_calls, mock_calls,  # noqa: E402
                            on_mock, open_scheduler, prepare)

GNOME = ("org.gnome.SessionManager", "/org/gnome/SessionManager")


class ShutdownNowTest(unittest.TestCase):

    def test_refused_power_off_is_reported_and_not_attempted(self):
        with Session(self.id()) as s:
            s.dbusmock("logind", parameters={"CanPowerOff": "no"})
            prepare(s)
            s.start(faketime=START)
            window = open_scheduler(s)
            fill_in(s, window, "10", "00", "ShutDown")
            s.key("Tab space", window=window)  # Do Now
            box = s.wait_window(entry("English", 128))[0]
            s.screenshot("refused")
            self.assertEqual(logind_calls(s), [("CanPowerOff", [])])
            self.assertIn('CanPowerOff answered "no"', s.program.output())
            s.key("Return", window=box)
            s.wait_no_window(entry("English", 128))
            # The window stays open, and the program runs on.
            self.assertTrue(s.window_exists(SCHEDULER))
            self.assertEqual(logind_calls(s, "PowerOff"), [])
            self.assertEqual(s.stop(), 0)

    def test_log_off_without_session_manager_terminates_this_session(self):
        with Session(self.id(), env={"XDG_SESSION_ID": "c7"}) as s:
            s.dbusmock("logind")
            prepare(s)
            s.start(faketime=START)
            window = open_scheduler(s)
            fill_in(s, window, "10", "00", "LogOFF")
            s.key("Tab space", window=window)  # Do Now
            wait_until(lambda: logind_calls(s, "TerminateSession"), 10, "TerminateSession asked")
            self.assertEqual(logind_calls(s), [("TerminateSession", ["c7"])])
            self.assertFalse(s.window_exists(entry("English", 128)))
            self.assertEqual(s.stop(), 0)

    def test_log_off_finds_the_session_by_process_without_its_id(self):
        with Session(self.id(), env={"XDG_SESSION_ID": None}) as s:
            s.dbusmock("logind")
            on_mock(s.system_bus, *LOGIND, "AddSession", "c9", "seat0", dbus.UInt32(1000), "tester", True)
            on_mock(s.system_bus, *LOGIND, "AddMethod", "org.freedesktop.login1.Manager", "GetSessionByPID",
                    "u", "o", 'ret = "/org/freedesktop/login1/session/c9"')
            prepare(s)
            s.start(faketime=START)
            window = open_scheduler(s)
            fill_in(s, window, "10", "00", "LogOFF")
            s.key("Tab space", window=window)  # Do Now
            wait_until(lambda: logind_calls(s, "TerminateSession"), 10, "TerminateSession asked")
            self.assertEqual(logind_calls(s, "GetSessionByPID"), [("GetSessionByPID", [str(s.program.pid)])])
            self.assertEqual(logind_calls(s, "TerminateSession"), [("TerminateSession", ["c9"])])
            self.assertEqual(s.stop(), 0)

    def test_log_off_asks_the_desktops_session_manager_first(self):
        with Session(self.id(), env={"XDG_SESSION_ID": "c7"}) as s:
            s.dbusmock("logind")
            s.spawn("gnome-session-mock", ["/usr/bin/python3", "-m", "dbusmock", "--session", *GNOME,
                                           "org.gnome.SessionManager"])
            s.wait_bus_name(GNOME[0])
            on_mock(s.session_bus, *GNOME, "AddMethod", "org.gnome.SessionManager", "Logout", "u", "", "")
            prepare(s)
            s.start(faketime=START)
            window = open_scheduler(s)
            fill_in(s, window, "10", "00", "LogOFF")
            s.key("Tab space", window=window)  # Do Now
            wait_until(lambda: mock_calls(s.session_bus, *GNOME), 10, "Logout asked")
            # Mode 1: no confirmation dialog.
            self.assertEqual(mock_calls(s.session_bus, *GNOME), [("Logout", ["1"])])
            self.assertEqual(logind_calls(s), [])
            self.assertEqual(s.stop(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
