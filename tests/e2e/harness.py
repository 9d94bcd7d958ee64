"""Runs the real program in a throwaway desktop: its own X server (Xvfb), a
window manager with a tray (jwm), private session and system D-Bus buses and a
temporary HOME and XDG_RUNTIME_DIR. Nothing reaches the user's display, buses
or data folder.

    with Session("name") as s:
        s.write_data("Wallpaper.cw", b"/a.jpg\\r\\n")
        s.start(faketime="2026-03-14 09:04:55")
        s.wait_window("Chimewell")
        s.key("alt+F6")
        code = s.stop()

Every process a Session starts runs in its own process group and is killed
(group and all) and reaped when the Session ends, whatever happened inside it.
"""

import atexit
import ctypes
import ctypes.util
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
BINARY = Path(os.environ.get("CW_BINARY") or REPO / "build" / "chimewell")
ARTIFACTS = Path(os.environ.get("CW_ARTIFACTS") or REPO / "build" / "e2e-artifacts")
FAKETIME_LIB = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1"
SCREEN = "1280x800x24"

# Variables a developer may set to debug the program; everything else in the
# caller's environment stays out so that a test sees the same start every time.
_PASS_THROUGH = ("PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS",
                 "QT_LOGGING_RULES", "QT_DEBUG_PLUGINS", "QT_FATAL_WARNINGS", "GST_DEBUG")

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _die_with_parent():
    # Runs in the child between fork and exec: if the test process is killed
    # outright (a CTest timeout), the kernel takes its children along.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def _deadline(timeout):
    return time.monotonic() + timeout


def _ere_escape(text):
    """Escapes text for the POSIX extended regular expressions of xdotool."""
    return re.sub(r'([\\.\[\](){}*+?|^$])', r'\\\1', text)


def _safe_name(text):
    return re.sub(r"[^A-Za-z0-9._-]+", "_", text).strip("_") or "session"


def wait_until(predicate, timeout=10.0, message="condition", interval=0.05):
    """Polls predicate until it returns a true value, which it returns; raises
    AssertionError with message after timeout seconds."""
    end = _deadline(timeout)
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"{message}: not reached within {timeout} s")
        time.sleep(interval)


class HarnessError(RuntimeError):
    """The test environment itself failed (not the program under test)."""


class _Proc:
    """A child in its own process group, with its output in a log file."""

    def __init__(self, name, argv, env, log_path, pass_fds=(), cwd=None):
        self.name = name
        self.argv = [str(a) for a in argv]
        self.log_path = Path(log_path)
        with open(self.log_path, "ab") as log:
            self.popen = subprocess.Popen(
                self.argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL, stdout=log,
                stderr=subprocess.STDOUT, pass_fds=pass_fds, start_new_session=True,
                preexec_fn=_die_with_parent)
        self.pid = self.popen.pid

    def running(self):
        return self.popen.poll() is None

    @property
    def returncode(self):
        return self.popen.poll()

    def wait(self, timeout):
        """Exit code, or None when it is still running after timeout seconds."""
        try:
            return self.popen.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def output(self):
        try:
            return self.log_path.read_text(errors="replace")
        except OSError:
            return ""

    def kill_group(self, grace=3.0):
        """Ends the process and everything left in its group, and reaps it."""
        if self.running():
            self._signal_group(signal.SIGTERM)
            if self.wait(grace) is None:
                self._signal_group(signal.SIGKILL)
                self.popen.wait()
        # Helpers the process left behind in its group go too.
        self._signal_group(signal.SIGKILL)

    def _signal_group(self, sig):
        try:
            os.killpg(self.pid, sig)
        except (ProcessLookupError, PermissionError):
            pass


class Program(_Proc):
    """One run of the program under test."""

    def stop(self, sig=signal.SIGTERM, timeout=10.0):
        """Sends sig to the program (not its group) and returns its exit code.
        A program that does not end in time is killed and TimeoutError raised."""
        if self.running():
            os.kill(self.pid, sig)
        return self.wait_exit(timeout)

    def wait_exit(self, timeout=10.0):
        """Exit code (negative: the signal that killed it). A program still
        running after timeout seconds is killed and TimeoutError raised."""
        code = self.wait(timeout)
        if code is None:
            self.kill_group(grace=1.0)
            raise TimeoutError(f"{self.name} (pid {self.pid}) did not exit within {timeout} s")
        return code

    def status(self, field):
        """A field of /proc/<pid>/status, e.g. "VmHWM" -> "12345 kB"."""
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                key, _, value = line.partition(":")
                if key == field:
                    return value.strip()
        raise KeyError(field)

    def peak_rss_kib(self):
        value, unit = self.status("VmHWM").split()
        assert unit == "kB"
        return int(value)


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


_IS_VIEWABLE = 2
_BAD_ACCESS = 10
# Key event modifier bits as the test server's default keyboard map sets them.
_MODIFIERS = {"shift": 1, "lock": 2, "control": 4, "ctrl": 4, "alt": 8, "numlock": 16}


class _XErrorEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("display", ctypes.c_void_p),
                ("resourceid", ctypes.c_ulong), ("serial", ctypes.c_ulong),
                ("error_code", ctypes.c_ubyte), ("request_code", ctypes.c_ubyte),
                ("minor_code", ctypes.c_ubyte)]


class _X11:
    """A small client of the test X server for what the command-line tools do
    not tell: owners of selections (is the tray ready?) and a window search
    that needs no process per look (precise timing)."""

    def __init__(self, display):
        path = ctypes.util.find_library("X11") or "libX11.so.6"
        x = self.lib = ctypes.CDLL(path)
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XGetSelectionOwner.restype = ctypes.c_ulong
        x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                           ctypes.POINTER(_XWindowAttributes)]
        x.XStringToKeysym.restype = ctypes.c_ulong
        x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong,
                               ctypes.c_int, ctypes.c_int, ctypes.c_int]
        x.XUngrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        # Windows vanish between a query and the next look at them; Xlib's
        # default handler would end this process on the resulting BadWindow.
        # Errors are only noted while a key grab asks for its answer.
        self._errors = None
        self._handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p,
                                         ctypes.POINTER(_XErrorEvent))(self._note_error)
        x.XSetErrorHandler(self._handler)
        self.dpy = x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise HarnessError(f"cannot open X display {display}")
        self.root = x.XDefaultRootWindow(self.dpy)
        self._atoms = {}

    def close(self):
        if self.dpy:
            self.lib.XCloseDisplay(self.dpy)
            self.dpy = None

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.lib.XInternAtom(self.dpy, name.encode(), 0)
        return self._atoms[name]

    def _note_error(self, display, event):
        if self._errors is not None:
            self._errors.append(event.contents.error_code)
        return 0

    def _key_combo(self, combo):
        """(keycode, modifier mask) of "shift+F8"."""
        *mods, key = combo.split("+")
        keycode = self.lib.XKeysymToKeycode(self.dpy, self.lib.XStringToKeysym(key.encode()))
        if not keycode:
            raise HarnessError(f"no key {key!r} on the test keyboard")
        return keycode, sum(_MODIFIERS[m.lower()] for m in mods)

    def grab_key(self, combo):
        """Grabs a key combination ("shift+F8") on the root window; False when
        another client holds it already."""
        keycode, modifiers = self._key_combo(combo)
        self._errors = []
        try:
            self.lib.XGrabKey(self.dpy, keycode, modifiers, self.root, 0, 1, 1)
            self.lib.XSync(self.dpy, 0)
            errors = self._errors
        finally:
            self._errors = None
        if _BAD_ACCESS in errors:
            return False
        if errors:
            raise HarnessError(f"grabbing {combo} failed with X error {errors}")
        return True

    def ungrab_key(self, combo):
        keycode, modifiers = self._key_combo(combo)
        self.lib.XUngrabKey(self.dpy, keycode, modifiers, self.root)
        self.lib.XSync(self.dpy, 0)

    def focus_desktop(self):
        pointer_root = 1
        self.lib.XSetInputFocus(self.dpy, pointer_root, pointer_root, 0)
        self.lib.XSync(self.dpy, 0)

    def selection_owner(self, name):
        return self.lib.XGetSelectionOwner(self.dpy, self.atom(name))

    def _children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.lib.XQueryTree(self.dpy, window, ctypes.byref(root), ctypes.byref(parent),
                                   ctypes.byref(children), ctypes.byref(count)):
            return []
        result = [children[i] for i in range(count.value)]
        if children:
            self.lib.XFree(children)
        return result

    def _property(self, window, name):
        """A property as bytes (format 8) or a list of numbers (format 32)."""
        actual, fmt = ctypes.c_ulong(), ctypes.c_int()
        items, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = self.lib.XGetWindowProperty(
            self.dpy, window, self.atom(name), 0, 1024, 0, 0, ctypes.byref(actual),
            ctypes.byref(fmt), ctypes.byref(items), ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data.value:
            return None
        try:
            if fmt.value == 8:
                return ctypes.string_at(data.value, items.value)
            if fmt.value == 32:  # Xlib hands these out as C longs
                return list(ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[:items.value])
            return None
        finally:
            self.lib.XFree(data)

    def window_name(self, window):
        raw = self._property(window, "_NET_WM_NAME")
        if raw is None:
            raw = self._property(window, "WM_NAME")
        return raw.decode("utf-8", "replace") if isinstance(raw, bytes) else None

    def window_pid(self, window):
        value = self._property(window, "_NET_WM_PID")
        return value[0] if isinstance(value, list) and value else None

    def viewable(self, window):
        attrs = _XWindowAttributes()
        if not self.lib.XGetWindowAttributes(self.dpy, window, ctypes.byref(attrs)):
            return False
        return attrs.map_state == _IS_VIEWABLE

    def find_windows(self, name=None, visible=True, pid=None):
        """Windows whose title is exactly name and/or whose _NET_WM_PID is pid;
        with visible, only those on screen."""
        found, todo = [], [self.root]
        while todo:
            window = todo.pop()
            for child in self._children(window):
                # Nothing inside an unmapped window is on screen: skipping the
                # program's many hidden windows keeps a look cheap.
                if visible and not self.viewable(child):
                    continue
                todo.append(child)
                if name is not None and self.window_name(child) != name:
                    continue
                if pid is not None and self.window_pid(child) != pid:
                    continue
                found.append(child)
        return found


_live_sessions = []
_ROOT_PREFIX = "cw-e2e-"


def _sweep_abandoned_roots():
    """Removes the folders of sessions whose test process was killed outright
    (its children die with it, but nobody is left to remove the folder)."""
    for root in Path(tempfile.gettempdir()).glob(_ROOT_PREFIX + "*"):
        try:
            owner = int((root / "owner").read_text())
            os.kill(owner, 0)
        except ProcessLookupError:
            shutil.rmtree(root, ignore_errors=True)
        except (OSError, ValueError):
            pass  # being set up right now, or not ours to judge


def _end_on_signal(signum, frame):
    # Turning SIGTERM/SIGHUP into an exception lets every open Session clean up.
    raise SystemExit(128 + signum)


class Session:
    """A throwaway desktop for one or more runs of the program.

    name         names the artifact files (screenshots, logs of a failed session)
    local_share  creates $HOME/.local/share (the usual case) before anything runs
    env          environment for every program start (a value of None unsets)
    binary       the program to run (default: CW_BINARY, else build/chimewell)
    """

    def __init__(self, name="session", local_share=True, env=None, screen=SCREEN,
                 binary=None):
        self.name = _safe_name(name)
        self.local_share = local_share
        self.env = dict(env or {})
        self.screen = screen
        self.binary = Path(binary) if binary else BINARY
        self.program = None
        self.programs = []
        self._helpers = []
        self._x = None
        self.root = None
        self.display = None
        self._xvfb = None
        self.session_bus = None
        self.system_bus = None

    # ---- life cycle -------------------------------------------------------

    def __enter__(self):
        _live_sessions.append(self)
        for sig in (signal.SIGTERM, signal.SIGHUP):
            if signal.getsignal(sig) == signal.SIG_DFL:
                signal.signal(sig, _end_on_signal)
        try:
            self._setup()
        except BaseException:
            self._save_diagnostics("setup-failure")
            self.close()
            raise
        return self

    def __exit__(self, exc_type, exc, tb):
        try:
            if exc_type is not None:
                self._save_diagnostics("failure")
        finally:
            self.close()
        return False

    def _setup(self):
        _sweep_abandoned_roots()
        self.root = Path(tempfile.mkdtemp(prefix=_ROOT_PREFIX))
        (self.root / "owner").write_text(str(os.getpid()))
        self.home = self.root / "home"
        self.runtime_dir = self.root / "run"
        self.logs = self.root / "logs"
        for d in (self.home, self.runtime_dir, self.logs):
            d.mkdir(mode=0o700)
            os.chmod(d, 0o700)
        if self.local_share:
            (self.home / ".local" / "share").mkdir(parents=True)
        self.session_bus = self._start_bus("session-bus")
        self.system_bus = self._start_bus("system-bus")
        self._start_x()
        self._start_wm()

    def close(self):
        """Ends every process this Session started and removes its folders."""
        for prog in reversed(self.programs):
            prog.kill_group()
        # Before the X server goes: Xlib ends this whole process when the
        # server of an open connection disappears.
        if self._x is not None:
            self._x.close()
            self._x = None
        for proc in reversed(self._helpers):
            proc.kill_group()
        if self.root is not None:
            shutil.rmtree(self.root, ignore_errors=True)
            self.root = None
        if self in _live_sessions:
            _live_sessions.remove(self)

    def _spawn_helper(self, name, argv, env=None, pass_fds=()):
        proc = _Proc(name, argv, env if env is not None else self._base_env(),
                     self.logs / f"{name}.log", pass_fds=pass_fds)
        self._helpers.append(proc)
        return proc

    def _base_env(self):
        env = {k: os.environ[k] for k in _PASS_THROUGH if k in os.environ}
        env.setdefault("PATH", "/usr/local/bin:/usr/bin:/bin")
        env["HOME"] = str(self.home)
        env["XDG_RUNTIME_DIR"] = str(self.runtime_dir)
        env["LANG"] = "C.UTF-8"
        if self.display:
            env["DISPLAY"] = self.display
        if self.session_bus:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.session_bus
        # Never the machine's system bus: a private one, or a dead address
        # while the private one is being started.
        env["DBUS_SYSTEM_BUS_ADDRESS"] = self.system_bus or f"unix:path={self.root}/no-bus"
        return env

    def _read_line_from(self, fd, proc, timeout, what):
        data = b""
        end = _deadline(timeout)
        while not data.endswith(b"\n"):
            left = end - time.monotonic()
            if left <= 0:
                raise HarnessError(f"{what}: no answer within {timeout} s\n{proc.output()}")
            ready, _, _ = select.select([fd], [], [], min(left, 0.2))
            if ready:
                chunk = os.read(fd, 256)
                if not chunk:
                    raise HarnessError(f"{what} ended early (code {proc.returncode})\n"
                                       f"{proc.output()}")
                data += chunk
        return data.decode().strip()

    def _start_bus(self, name):
        # A bus of our own, with no service activation, so nothing on the
        # machine is started on the program's behalf and nothing outside sees it.
        socket = self.runtime_dir / f"{name}.socket"
        config = self.root / f"{name}.conf"
        config.write_text(f"""<busconfig>
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
        r, w = os.pipe()
        try:
            proc = self._spawn_helper(name, ["dbus-daemon", f"--config-file={config}",
                                             "--nofork", "--nopidfile", f"--print-address={w}"],
                                      pass_fds=(w,))
            os.close(w)
            w = -1
            return self._read_line_from(r, proc, 10, name)
        finally:
            os.close(r)
            if w >= 0:
                os.close(w)

    def _start_x(self):
        r, w = os.pipe()
        try:
            proc = self._spawn_helper("Xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0",
                                               self.screen, "-nolisten", "tcp", "-noreset"],
                                      pass_fds=(w,))
            os.close(w)
            w = -1
            self.display = ":" + self._read_line_from(r, proc, 20, "Xvfb")
            self._xvfb = proc
        finally:
            os.close(r)
            if w >= 0:
                os.close(w)
        self._x = _X11(self.display)

    def _start_wm(self):
        rc = self.root / "jwmrc"
        # A bottom tray holding only the notification area; no clock, so that
        # screenshots differ only by what the program draws.
        rc.write_text("""<?xml version="1.0"?>
<JWM>
  <Tray x="0" y="-1" height="28" autohide="off">
    <Spacer/>
    <Dock/>
  </Tray>
  <Desktops width="1" height="1"/>
  <FocusModel>click</FocusModel>
</JWM>
""")
        wm = self._spawn_helper("jwm", ["jwm", "-display", self.display, "-f", rc])
        end = _deadline(20)
        while True:
            if not wm.running():
                raise HarnessError(f"jwm ended (code {wm.returncode})\n{wm.output()}")
            tray = self._xlib().selection_owner("_NET_SYSTEM_TRAY_S0")
            if tray and self.work_area() is not None:
                return
            if time.monotonic() > end:
                raise HarnessError(f"jwm did not set up its tray within 20 s\n{wm.output()}")
            time.sleep(0.02)

    def _save_diagnostics(self, label):
        try:
            ARTIFACTS.mkdir(parents=True, exist_ok=True)
            if self.display and self._x is not None:
                self.screenshot(f"{label}")
            if self.root is not None and self.logs.exists():
                dest = ARTIFACTS / f"{self.name}-{label}-logs"
                shutil.rmtree(dest, ignore_errors=True)
                shutil.copytree(self.logs, dest)
                for prog in self.programs:
                    tail = prog.output()[-3000:]
                    if tail:
                        sys.stderr.write(f"--- output of {prog.name} (pid {prog.pid}) ---\n"
                                         f"{tail}\n")
                sys.stderr.write(f"\n[{self.name}] screenshot and logs in {ARTIFACTS}\n")
        except Exception as error:  # diagnostics must never hide the real failure
            sys.stderr.write(f"(could not save diagnostics: {error})\n")

    # ---- the program under test ------------------------------------------

    def program_env(self, env=None):
        """The environment a start gets: the desktop's variables, LANG=C.UTF-8,
        QT_QPA_PLATFORM=xcb, then the Session's env, then env (None unsets)."""
        result = self._base_env()
        result["QT_QPA_PLATFORM"] = "xcb"
        for extra in (self.env, env or {}):
            for key, value in extra.items():
                if value is None:
                    result.pop(key, None)
                else:
                    result[key] = str(value)
        return result

    def start(self, faketime=None, env=None, binary=None, args=()):
        """Starts the program and returns its Program. faketime "YYYY-MM-DD hh:mm:ss"
        starts its clock at that second (the clock then runs on). The first
        program still running is the one that stop() and wait_exit() address."""
        binary = Path(binary) if binary else self.binary
        if not binary.is_file():
            raise HarnessError(f"program not found: {binary} (build it, or set CW_BINARY)")
        penv = self.program_env(env)
        if faketime is not None:
            penv["LD_PRELOAD"] = FAKETIME_LIB
            penv["FAKETIME"] = "@" + faketime
        n = len(self.programs) + 1
        prog = Program(f"program-{n}", [binary, *args], penv, self.logs / f"program-{n}.log",
                       cwd=str(self.home))
        self.programs.append(prog)
        if self.program is None or not self.program.running():
            self.program = prog
        return prog

    def run(self, timeout=10.0, **start_args):
        """Starts another copy and waits for it to end; returns its exit code."""
        return self.start(**start_args).wait_exit(timeout)

    def stop(self, sig=signal.SIGTERM, timeout=10.0):
        return self._main().stop(sig, timeout)

    def wait_exit(self, timeout=10.0):
        return self._main().wait_exit(timeout)

    def _main(self):
        if self.program is None:
            raise HarnessError("no program was started")
        return self.program

    # ---- windows and input -------------------------------------------------

    def xdotool(self, *args, timeout=10.0, check=True):
        result = subprocess.run(["xdotool", *map(str, args)], env=self._base_env(),
                                capture_output=True, text=True, timeout=timeout)
        if check and result.returncode != 0:
            raise HarnessError(f"xdotool {' '.join(map(str, args))} failed: {result.stderr}")
        return result.stdout

    def find_windows(self, name, visible=True):
        """Ids of the windows whose title is name (exact, case-insensitive).
        Only windows on screen unless visible=False: Qt gives its hidden
        client-leader window the application's name as title too."""
        args = ["search"] + (["--onlyvisible"] if visible else []) + \
            ["--name", "^" + _ere_escape(name) + "$"]
        out = self.xdotool(*args, check=False)
        return [int(line) for line in out.split()]

    def window_exists(self, name, visible=True):
        return bool(self.find_windows(name, visible))

    def wait_window(self, name, timeout=10.0, visible=True, program=None, count=1):
        """Waits until count windows titled name exist and returns their ids.
        Fails at once, with the program's output, if the program ends meanwhile."""
        program = program or self.program
        end = _deadline(timeout)
        while True:
            ids = self.find_windows(name, visible)
            if len(ids) >= count:
                return ids
            if program is not None and not program.running():
                raise AssertionError(f"{program.name} ended with code {program.returncode} "
                                     f"before a window {name!r} appeared\n{program.output()}")
            if time.monotonic() > end:
                raise AssertionError(f"{len(ids)} of {count} windows {name!r} "
                                     f"after {timeout} s")
            time.sleep(0.05)

    def wait_no_window(self, name, timeout=10.0, visible=True):
        # A client's windows go when the server has handled its disconnection,
        # which may be a moment after the process has ended.
        wait_until(lambda: not self.window_exists(name, visible), timeout,
                   f"window {name!r} gone")

    def find_windows_fast(self, name=None, visible=True, pid=None):
        """Exact, case-sensitive search by title and/or process id, in this
        process: for tight polls (timing, short-lived processes), where a
        helper process per look would cost too much."""
        return self._xlib().find_windows(name, visible, pid)

    def _xlib(self):
        if self._x is None or not self._xvfb.running():
            raise HarnessError(f"the X server is gone\n{self._xvfb.output()}")
        return self._x

    def window_geometry(self, window):
        """(x, y, width, height) of a window on the screen."""
        out = self.xdotool("getwindowgeometry", window)
        x, y = map(int, re.search(r"Position: (-?\d+),(-?\d+)", out).groups())
        w, h = map(int, re.search(r"Geometry: (\d+)x(\d+)", out).groups())
        return x, y, w, h

    def tray_icons(self, program=None):
        """[(window, x, y, width, height)] of the program's icons in the tray:
        its windows on screen that lie in the tray strip below the work area."""
        program = program or self._main()
        _, area_y, _, area_h = self.work_area()
        icons = []
        for window in self.find_windows_fast(pid=program.pid):
            geometry = self.window_geometry(window)
            if geometry[1] >= area_y + area_h:
                icons.append((window, *geometry))
        return icons

    def wait_tray_icon(self, program=None, timeout=10.0):
        """Waits for the program's first tray icon; returns its centre (x, y)."""
        end = _deadline(timeout)
        while True:
            icons = self.tray_icons(program)
            if icons:
                _, x, y, w, h = icons[0]
                return x + w // 2, y + h // 2
            if time.monotonic() > end:
                raise AssertionError(f"no tray icon within {timeout} s")
            time.sleep(0.05)

    def work_area(self):
        """(x, y, width, height) of _NET_WORKAREA, or None before the WM sets it."""
        result = subprocess.run(["xprop", "-root", "-display", self.display, "_NET_WORKAREA"],
                                capture_output=True, text=True, timeout=10)
        numbers = re.findall(r"\d+", result.stdout.partition("=")[2])
        return tuple(int(n) for n in numbers[:4]) if len(numbers) >= 4 else None

    def hold_key(self, combo):
        """Grabs a key combination ("shift+F8") for the rest of the Session, as
        another program would; True when it was free."""
        return self._xlib().grab_key(combo)

    def key_is_free(self, combo):
        """True when no client holds the combination ("alt+F6",
        "alt+numlock+lock+F6"): a grab of it succeeds (and is released)."""
        x = self._xlib()
        if not x.grab_key(combo):
            return False
        x.ungrab_key(combo)
        return True

    def focus_desktop(self):
        """Gives the keyboard focus to the desktop, as a desktop does when no
        window takes it. The window manager here may leave the focus on
        nothing after a window closes, and then the server drops every key
        press, global hot keys included."""
        self._xlib().focus_desktop()

    def key(self, keys, window=None):
        """Types key combinations ("alt+F6", "Return Tab") into window, or into
        whatever has the focus."""
        if window is not None:
            self.xdotool("windowactivate", "--sync", window, check=False, timeout=5)
            self.xdotool("windowfocus", "--sync", window, timeout=5)
        self.xdotool("key", "--delay", "30", *keys.split())

    def type_text(self, text, window=None):
        if window is not None:
            self.xdotool("windowfocus", "--sync", window, timeout=5)
        self.xdotool("type", "--delay", "20", text)

    def click(self, x, y, button=1):
        self.xdotool("mousemove", x, y, "click", button)

    def screenshot(self, name):
        """Saves the whole screen as <artifacts>/<session>-<name>.png; returns the path."""
        ARTIFACTS.mkdir(parents=True, exist_ok=True)
        path = ARTIFACTS / f"{self.name}-{_safe_name(name)}.png"
        subprocess.run(["import", "-display", self.display, "-window", "root", str(path)],
                       env=self._base_env(), check=True, capture_output=True, timeout=30)
        return path

    # ---- the data folder ---------------------------------------------------

    def data_folder(self, env=None):
        """The program's data folder for the Session's environment (plus env):
        $XDG_DATA_HOME when set and a folder, else $HOME/.local/share; then
        Chimewell/. An existing $HOME/Chimewell of earlier versions is used while
        that folder does not exist. Without HOME: the program's folder."""
        penv = self.program_env(env)
        home = penv.get("HOME", "")
        if not home:
            return self.binary.resolve().parent
        xdg = penv.get("XDG_DATA_HOME", "")
        if xdg and Path(xdg).is_dir():
            base = Path(xdg)
        else:
            base = Path(home) / ".local" / "share"
        earlier = Path(home) / "Chimewell"
        if not (base / "Chimewell").is_dir() and earlier.is_dir():
            return earlier
        return base / "Chimewell"

    def read_data(self, relpath):
        return (self.data_folder() / relpath).read_bytes()

    def write_data(self, relpath, data):
        path = self.data_folder() / relpath
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        return path

    # ---- extra services ----------------------------------------------------

    def spawn(self, name, argv, env=None):
        """Starts a helper (e.g. a D-Bus mock) that lives until the Session ends."""
        return self._spawn_helper(name, argv, self.program_env(env))

    def dbusmock(self, template, system=True, parameters=None):
        """Runs a python3-dbusmock template (e.g. "logind") on the private system
        (or session) bus and waits until it answers; returns the helper."""
        import importlib
        import json
        bus_name = importlib.import_module(f"dbusmock.templates.{template}").BUS_NAME
        argv = ["/usr/bin/python3", "-m", "dbusmock", "--system" if system else "--session",
                "--template", template]
        if parameters:
            argv += ["--parameters", json.dumps(parameters)]
        proc = self.spawn(f"dbusmock-{template}", argv)
        self.wait_bus_name(bus_name, system)
        return proc

    def wait_bus_name(self, name, system=False, timeout=10.0):
        """Waits until a D-Bus name is owned on the private session or system bus."""
        bus = self.system_bus if system else self.session_bus
        end = _deadline(timeout)
        while True:
            result = subprocess.run(
                ["dbus-send", f"--bus={bus}", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
                capture_output=True, text=True, timeout=10)
            if "boolean true" in result.stdout:
                return
            if time.monotonic() > end:
                raise HarnessError(f"nobody owns {name} after {timeout} s")
            time.sleep(0.05)


def _close_leftovers():
    for session in list(_live_sessions):
        session.close()


atexit.register(_close_leftovers)
