"""The end of a desktop session (SIGTERM, SIGHUP, SIGINT) makes the program save
and leave with status 0, on its very first start (a question may be showing)
as well as on a later one."""

import signal
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session  # noqa: E402

# Blanks around a path and a lone LF ending: written back trimmed, CR LF each.
UNTIDY_WALLPAPERS = b"  /a.jpg  \r\n/b.png\n"
TIDY_WALLPAPERS = b"/a.jpg\r\n/b.png\r\n"


class SessionEndTest(unittest.TestCase):

    def test_signals_save_and_exit_cleanly(self):
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(sig.name), Session(f"{self.id()}-{sig.name}") as s:
                for run in ("first start", "later start"):
                    s.write_data("Wallpaper.cw", UNTIDY_WALLPAPERS)
                    if run == "later start":
                        # A setting of the user's own must come back as it was.
                        record = bytearray(s.read_data("Settings.cw"))
                        record[0:4] = (13).to_bytes(4, "little")  # double-click: Settings
                        s.write_data("Settings.cw", bytes(record))
                    program = s.start()
                    s.wait_window("Chimewell")
                    self.assertEqual(program.stop(sig), 0, f"{run}\n{program.output()}")
                    self.assertEqual(s.read_data("Wallpaper.cw"), TIDY_WALLPAPERS, run)
                    settings = s.read_data("Settings.cw")
                    self.assertEqual(len(settings), 106, run)
                    if run == "later start":
                        self.assertEqual(settings[0:4], (13).to_bytes(4, "little"))
                    s.wait_no_window("Chimewell", timeout=5)


if __name__ == "__main__":
    unittest.main(verbosity=2)
