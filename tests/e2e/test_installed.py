"""The program as users get it: installed into a prefix with cmake --install,
and unpacked from the Debian package. Each copy runs with a fresh HOME, finds
its language files (the first-start question comes in the locale's language)
and its sounds (a reminder with the "Bell" sound fires with no sound error),
and ends cleanly."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import REPO, Session, wait_until  # noqa: E402
from settings_record import encode, entry  # noqa: E402

BUILD = Path(os.environ.get("CW_BUILD_DIR") or REPO / "build")
DEB = os.environ.get("CW_DEB")
START = "2026-03-14 09:04:55"
AN_HOUR_LATER = "2026-03-14 10:04:55"
DESKTOP_ID = "org.chimewell.Chimewell"
# A normal start of a quiet program: the last minute checked is just before the start.
SETTINGS = encode({"LastCheckHour": 10, "LastCheckMinute": 4, "BirthdayCheckMonth": 3,
                   "BirthdayCheckDay": 14, "Talk": 0, "UseAnimation": 0, "ShowHistory": 0,
                   "UseHotKeys": 0})


class InstalledTest(unittest.TestCase):

    def check_runs(self, binary, share):
        """The installed binary at work, its shipped data in share."""
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        version = subprocess.run([binary, "--version"], env=env, capture_output=True, text=True, timeout=10)
        self.assertEqual((version.returncode, version.stdout), (0, "Chimewell 2.0\n"))

        with Session(self.id(), binary=binary) as s:
            # First start: the question in German, and the default birthday
            # sound taken from the installed data.
            s.start(faketime=START, env={"LANG": "de_DE.UTF-8"})
            question = s.wait_window(entry("German", 128), timeout=20)[0]
            self.assertEqual(s.read_data("Str.cw"),
                             f"German\r\nArial\r\n{share}/sound/Applause.wav\r\n".encode())
            # Into the box itself: on a busy machine the window manager may
            # not have focused it yet.
            s.key("Escape", window=question)
            s.wait_no_window(entry("German", 128))
            self.assertEqual(s.stop(), 0)

            # A reminder with the Bell sound falls due five seconds after a
            # start, an hour on (the minutes of the first run count as handled).
            bell = share / "sound" / "Bell.wav"
            self.assertTrue(bell.is_file())
            s.write_data("Settings.cw", SETTINGS)
            s.write_data("Str.cw", b"German\r\nArial\r\n\r\n")
            s.write_data("dat/Remind.cw", f"2026\t3\t14\t10\t5\t{bell}\tBell\t\r\n".encode())
            s.start(faketime=AN_HOUR_LATER, env={"LANG": "de_DE.UTF-8"})
            # (By _NET_WM_NAME: xdotool reads titles in the C locale, "März" included.)
            caption = f"14 {entry('German', 30)} 10:05 {entry('German', 73)}"
            # The media back end starts with the first sound: in a fresh HOME
            # it first scans its plugins, which takes a while on a busy machine.
            wait_until(lambda: s.find_windows_fast(caption), 30, "the alert")
            wait_until(lambda: s.read_data("dat/Remind.cw") == b"", 5, "the fired reminder removed")
            s.screenshot("alert")
            # A sound that cannot be played is reported in the problems window.
            with self.assertRaises(AssertionError):
                s.wait_window("Chimewell - Problems", timeout=3)
            self.assertEqual(s.stop(), 0)

    def test_installed_into_a_prefix(self):
        with tempfile.TemporaryDirectory(prefix="cw-install-") as tmp:
            prefix = Path(tmp) / "my programs"  # a blank on the way changes nothing
            done = subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix],
                                  capture_output=True, text=True, timeout=120)
            self.assertEqual(done.returncode, 0, done.stderr)
            for path in ("bin/chimewell", f"share/applications/{DESKTOP_ID}.desktop",
                         f"share/metainfo/{DESKTOP_ID}.metainfo.xml",
                         f"share/icons/hicolor/scalable/apps/{DESKTOP_ID}.svg",
                         f"share/icons/hicolor/256x256/apps/{DESKTOP_ID}.png",
                         "share/man/man1/chimewell.1.gz", f"etc/xdg/autostart/{DESKTOP_ID}.desktop"):
                self.assertTrue((prefix / path).is_file(), path)
            self.check_runs(prefix / "bin" / "chimewell", prefix / "share" / "chimewell")

    @unittest.skipUnless(DEB, "CW_DEB names the package that cpack made")
    def test_debian_package(self):
        with tempfile.TemporaryDirectory(prefix="cw-deb-") as tmp:
            root = Path(tmp)
            subprocess.run(["dpkg-deb", "-x", DEB, root], check=True, timeout=60)
            # The system-wide copy starts with every session.
            self.assertTrue((root / "etc/xdg/autostart" / f"{DESKTOP_ID}.desktop").is_file())
            self.check_runs(root / "usr" / "bin" / "chimewell", root / "usr" / "share" / "chimewell")


if __name__ == "__main__":
    unittest.main(verbosity=2)
