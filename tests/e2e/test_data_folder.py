"""Where the program keeps its files, what it creates there on a first start,
and that it leaves the item files it finds alone."""

import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import BINARY, Session  # noqa: E402

ITEM_FILES = ["dat/Remind.cw", "dat/Everyday.cw", "dat/Birthday.cw"]
CREATED_EMPTY = ITEM_FILES + ["Wallpaper.cw"]
# Str.cw is created empty too, but a first start may fill it with the settings
# strings before the first window shows, so only its existence is checked.
CREATED = CREATED_EMPTY + ["Str.cw"]

# Hand-made files as an older copy or a user could leave them: LF-only lines, a
# byte that is not UTF-8, a reminder list out of date order, an Everyday with no
# day set. Nothing falls due at the fixed start time below, so the program has no
# reason to write them, and any rewrite shows in the bytes.
HAND_MADE = {
    "dat/Remind.cw": b"2026\t12\t24\t18\t30\t\tPresents\tWrap them\n"
                     b"2026\t4\t1\t8\t0\t\tCaf\xe9 visit\t\n",
    "dat/Everyday.cw": b"0\t0\t0\t0\t0\t0\t0\t7\t15\t\tNever\r\n",
    "dat/Birthday.cw": b"1990\t7\t4\t/nowhere.jpg\tAda\r\n9999\t12\t25\t\tChristmas\r\n",
}
START_TIME = "2026-03-14 09:04:55"


class DataFolderTest(unittest.TestCase):

    def check_first_start(self, s, folder, env=None):
        program = s.start(env=env)
        s.wait_window("Chimewell")
        for name in CREATED:
            self.assertTrue((folder / name).is_file(), f"{folder / name} missing")
        for name in CREATED_EMPTY:
            self.assertEqual((folder / name).read_bytes(), b"", name)
        self.assertEqual(program.stop(), 0, program.output())

    def test_location_by_environment(self):
        # (label, $HOME/.local/share exists, XDG_DATA_HOME: None / "existing" /
        # "missing", the folder the data folder must lie in)
        cases = [
            ("usual", True, None, "local share"),
            ("no .local/share", False, None, "local share"),
            ("XDG_DATA_HOME", True, "existing", "xdg"),
            ("XDG_DATA_HOME missing", True, "missing", "local share"),
        ]
        for label, local_share, xdg_state, base in cases:
            with self.subTest(label), tempfile.TemporaryDirectory() as tmp, \
                    Session(f"{self.id()}-{label}", local_share=local_share) as s:
                xdg = Path(tmp) / "xdg-data"
                if xdg_state == "existing":
                    xdg.mkdir()
                bases = {"local share": s.home / ".local/share", "home": s.home, "xdg": xdg}
                folder = bases[base] / "Chimewell"
                self.check_first_start(s, folder, {"XDG_DATA_HOME": xdg} if xdg_state else {})
                strays = {b / "Chimewell" for b in bases.values()} - {folder}
                self.assertEqual({p for p in strays if p.exists()}, set())
                self.assertEqual(xdg.exists(), xdg_state == "existing")

    def test_earlier_home_folder_is_kept(self):
        # An older version put its files in ~/Chimewell when ~/.local/share was
        # missing; they stay in use there rather than being left behind.
        with Session(self.id(), local_share=False) as s:
            earlier = s.home / "Chimewell"
            for name, data in HAND_MADE.items():
                (earlier / name).parent.mkdir(parents=True, exist_ok=True)
                (earlier / name).write_bytes(data)
            self.assertEqual(s.data_folder(), earlier)
            program = s.start(faketime=START_TIME)
            s.wait_window("Chimewell")
            self.assertEqual(program.stop(), 0, program.output())
            for name, data in HAND_MADE.items():
                self.assertEqual((earlier / name).read_bytes(), data, name)
            self.assertTrue((earlier / "Wallpaper.cw").is_file())
            self.assertFalse((s.home / ".local" / "share" / "Chimewell").exists())

    def test_without_home_files_live_beside_the_program(self):
        for label, home in (("HOME unset", None), ("HOME empty", "")):
            with self.subTest(label), Session(f"{self.id()}-{label}") as s:
                # A copy of the program in a folder of its own, with the shipped
                # data beside it, so the build folder stays clean.
                folder = s.root / "program"
                folder.mkdir()
                binary = folder / BINARY.name
                shutil.copy2(BINARY, binary)
                for entry in BINARY.parent.iterdir():
                    if entry.name in ("language", "sound", "voice", "pic", "history", "help"):
                        (folder / entry.name).symlink_to(entry.resolve())
                s.binary = binary
                self.check_first_start(s, folder, env={"HOME": home})
                self.assertFalse((s.home / ".local" / "share" / "Chimewell").exists())

    def test_existing_item_files_are_kept_byte_for_byte(self):
        with Session(self.id()) as s:
            for name, data in HAND_MADE.items():
                s.write_data(name, data)
            for run in ("first start", "later start"):
                program = s.start(faketime=START_TIME)
                s.wait_window("Chimewell")
                self.assertEqual(program.stop(), 0, program.output())
                for name, data in HAND_MADE.items():
                    self.assertEqual(s.read_data(name), data, f"{name} after the {run}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
