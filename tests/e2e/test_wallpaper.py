"""The wallpaper changer in the real program: the timer puts each picture of
the list on the X root window in turn when no desktop is named, and "Set this
Wallpaper to Desktop" hands a GNOME desktop the file and the style through
gsettings."""

import re
import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session, wait_until  # noqa: E402
from settings_record import decode, encode  # noqa: E402

WINDOW = "Wallpaper Changer"
BASE = {"Talk": 0, "UseAnimation": 0, "ShowHistory": 0, "UseHotKeys": 1,
        "BirthdayCheckMonth": 1, "BirthdayCheckDay": 1}
STRINGS = b"English\r\nArial\r\n\r\n"
# Picture folder with blanks, quotes and shell syntax in its name.
PICTURES = "pics 'it\"s' $(touch x) -dash"
RED = (255, 0, 0)
BLUE = (0, 0, 255)


def make_pictures(home):
    folder = home / PICTURES
    folder.mkdir()
    red, blue = folder / "red one.bmp", folder / "blue.JPG"
    subprocess.run(["convert", "-size", "320x200", "xc:#ff0000", f"BMP3:{red}"], check=True)
    subprocess.run(["convert", "-size", "320x200", "xc:#0000ff", "-quality", "100", f"JPG:{blue}"],
                   check=True)
    return red, blue


def pixel(png, x, y):
    out = subprocess.run(["convert", str(png), "-format", f"%[fx:int(255*p{{{x},{y}}}.r)],"
                          f"%[fx:int(255*p{{{x},{y}}}.g)],%[fx:int(255*p{{{x},{y}}}.b)]", "info:"],
                         check=True, capture_output=True, text=True).stdout
    return tuple(int(v) for v in out.split(","))


def near(colour, wanted):
    return all(abs(a - b) <= 8 for a, b in zip(colour, wanted))


class WallpaperTest(unittest.TestCase):

    def test_timer_sets_each_picture_on_the_root_window_in_turn(self):
        with Session(self.id(), env={"XDG_CURRENT_DESKTOP": None}) as s:
            red, blue = make_pictures(s.home)
            s.write_data("Wallpaper.cw", f"{red}\r\n{blue}\r\n".encode())
            s.write_data("Str.cw", STRINGS)
            s.write_data("Settings.cw", encode(dict(
                BASE, WallpaperChangerOn=1, WallpaperHours=0, WallpaperMinutes=0,
                WallpaperSeconds=5, WallpaperIndex=-1, WallpaperStyle=2)))

            def root_shows(colour):
                # Stretched over the screen: a point no window covers.
                return near(pixel(s.screenshot("root-latest"), 640, 300), colour)

            s.start()
            s.wait_window("Chimewell")
            before = pixel(s.screenshot("root-before"), 640, 300)
            self.assertFalse(near(before, RED) or near(before, BLUE), before)
            wait_until(lambda: root_shows(RED), 6.5, "the first picture on the root window",
                       interval=0.3)
            s.screenshot("root-first")
            wait_until(lambda: root_shows(BLUE), 6.0, "the second picture on the root window",
                       interval=0.3)
            s.screenshot("root-second")
            self.assertEqual(s.stop(), 0)
            # The root window keeps the picture after the program has gone,
            # and the settings say which entry was set last.
            last = pixel(s.screenshot("root-after-exit"), 640, 300)
            index = decode(s.read_data("Settings.cw"))["WallpaperIndex"]
            self.assertEqual(index, 0 if near(last, RED) else 1, last)
            self.assertTrue(near(last, RED) or near(last, BLUE), last)
            self.assertTrue((s.data_folder() / "Chimewell Wallpaper.bmp").exists())
            self.assertFalse((s.home / "x").exists())

    def test_set_this_wallpaper_with_tile_on_gnome(self):
        env = {"XDG_CURRENT_DESKTOP": "GNOME", "GSETTINGS_BACKEND": "keyfile"}
        with Session(self.id(), env=env) as s:
            red, _ = make_pictures(s.home)
            s.write_data("Wallpaper.cw", f"{red}\r\n".encode())
            s.write_data("Str.cw", STRINGS)
            s.write_data("Settings.cw", encode(dict(BASE, WallpaperStyle=0)))
            s.start()
            s.wait_window("Chimewell")
            s.wait_tray_icon()
            s.focus_desktop()
            s.key("shift+F8")
            window = s.wait_window(WINDOW)[0]

            def click(x, y):  # in the window's own coordinates
                s.xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")

            # The style box, then "Tile" from its list.
            click(123, 143)
            time.sleep(0.3)
            s.key("Down Return")
            s.screenshot("window-tile")
            click(123, 368)  # Set this Wallpaper to Desktop

            keyfile = s.home / ".config" / "glib-2.0" / "settings" / "keyfile"

            def written():
                return keyfile.exists() and "picture-options='wallpaper'" in keyfile.read_text()

            wait_until(written, 10, "gsettings to write the keyfile")
            text = keyfile.read_text()
            folder = str(s.data_folder()).replace(" ", "%20")
            uri = re.search(r"^picture-uri='([^']*)'$", text, re.M).group(1)
            self.assertRegex(uri, "^file://" + re.escape(folder) + r"/Chimewell%20Wallpaper(%202)?\.bmp$")
            self.assertIn(f"picture-uri-dark='{uri}'", text)
            self.assertFalse(s.window_exists("Information"))

            # Cancel puts the style back as it was before the window opened.
            s.key("Escape", window=window)
            s.wait_no_window(WINDOW)
            self.assertEqual(s.stop(), 0)
            self.assertEqual(decode(s.read_data("Settings.cw"))["WallpaperStyle"], 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
