"""Hot keys on a Wayland session through the desktop's global shortcuts
portal (a fake one on the private session bus): one session binds the eleven
shortcuts, an activated shortcut runs its menu command, a refused bind is
reported once, and without the portal's interface the keys are grabbed on
X11 as before."""

import json
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session, wait_until  # noqa: E402
from test_tray import HOT_KEYS, first_start, open_menu  # noqa: E402

FAKE_PORTAL = Path(__file__).resolve().parent / "fake_portal.py"
PORTAL = "org.freedesktop.portal.Desktop"
WAYLAND = {"WAYLAND_DISPLAY": "wayland-test"}
SHORTCUTS = [
    ("add-remind", "ALT+F6"), ("add-daily", "ALT+F7"), ("add-birthday", "ALT+F8"),
    ("show-all", "ALT+F9"), ("show-remind", "ALT+F10"), ("show-daily", "ALT+F11"),
    ("show-birthday", "ALT+F12"), ("calendar", "SHIFT+F5"), ("today-holidays", "SHIFT+F6"),
    ("shut-down", "SHIFT+F7"), ("wallpaper-changer", "SHIFT+F8"),
]


def start_portal(s, *options):
    log = s.root / "portal.log"
    s.spawn("fake-portal", ["/usr/bin/python3", FAKE_PORTAL, log, *options])
    s.wait_bus_name(PORTAL)
    return log


def calls(log, name):
    if not log.exists():
        return []
    entries = [json.loads(line) for line in log.read_text().splitlines() if line]
    return [e for e in entries if e["call"] == name]


def wait_calls(log, name, count=1):
    return wait_until(lambda: len(calls(log, name)) >= count and calls(log, name), 15,
                      f"{count} call(s) of {name}")


def activate(s, shortcut_id):
    out = subprocess.run(["dbus-send", f"--bus={s.session_bus}", "--print-reply", f"--dest={PORTAL}",
                          "/org/freedesktop/portal/desktop", "test.FakePortal.Activate",
                          f"string:{shortcut_id}"], capture_output=True, text=True, timeout=10)
    return "boolean true" in out.stdout


class PortalHotKeysTest(unittest.TestCase):

    def test_binds_the_shortcuts_and_runs_an_activated_command(self):
        with Session(self.id()) as s:
            first_start(s)
            log = start_portal(s)
            s.start(env=WAYLAND)
            s.wait_tray_icon()
            created = wait_calls(log, "CreateSession")[0]
            bind = wait_calls(log, "BindShortcuts")[0]
            self.assertTrue(bind["session"].endswith("/" + created["options"]["session_handle_token"]))
            self.assertEqual([(name, props["preferred_trigger"]) for name, props in bind["shortcuts"]],
                             SHORTCUTS)
            descriptions = {name: props["description"] for name, props in bind["shortcuts"]}
            self.assertEqual(descriptions["add-remind"], "Add Item: Remind")
            self.assertEqual(descriptions["calendar"], "Features: Show Calendar")
            # The desktop has the keys: nothing is grabbed on the X server.
            for combo in HOT_KEYS:
                self.assertTrue(s.key_is_free(combo), combo)

            self.assertTrue(activate(s, "add-remind"))
            editor = s.wait_window("Add Remind Item")[0]
            s.key("Escape", window=editor)
            s.wait_no_window("Add Remind Item")
            self.assertFalse(s.window_exists("Information"))
            self.assertEqual(s.stop(), 0)

    def test_a_refused_bind_is_reported_once(self):
        with Session(self.id()) as s:
            first_start(s)
            log = start_portal(s, "--bind-response", "2")
            for run in (1, 2):
                s.start(env=WAYLAND)
                s.wait_tray_icon()
                wait_calls(log, "BindShortcuts", run)
                # A failed session is closed before the user is told.
                wait_calls(log, "Close", run)
                if run == 1:
                    report = s.wait_window("Information")[0]
                    s.screenshot("portal-refused-report")
                    s.key("Escape", window=report)
                    s.wait_no_window("Information")
                    held = s.read_data("HeldKeys.cw").decode().split("\r\n")[:-1]
                    self.assertEqual(held, [c.replace("alt", "Alt").replace("shift", "Shift")
                                            for c in HOT_KEYS])
                # The program answers on; the menu comes after any report would have.
                open_menu(s)
                s.key("Escape")
                self.assertFalse(s.window_exists("Information"), f"run {run}")
                for combo in HOT_KEYS:
                    self.assertTrue(s.key_is_free(combo), combo)
                self.assertEqual(s.stop(), 0)

    def test_without_the_portal_interface_keys_are_grabbed(self):
        for case, options in (("no portal", None), ("portal without shortcuts", ("--version", "0"))):
            with self.subTest(case), Session(f"{self.id()}-{case}") as s:
                first_start(s)
                log = start_portal(s, *options) if options is not None else None
                s.start(env=WAYLAND)
                s.wait_tray_icon()
                wait_until(lambda: not s.key_is_free("alt+F6"), 10, "the X11 grab")
                for combo in HOT_KEYS:
                    self.assertFalse(s.key_is_free(combo), combo)
                self.assertFalse(s.window_exists("Information"))
                if log is not None:
                    self.assertEqual(calls(log, "CreateSession"), [])
                self.assertEqual(s.stop(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
