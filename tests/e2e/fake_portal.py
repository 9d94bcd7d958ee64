"""A stand-in for the desktop's portal on the test's private session bus: the
global shortcuts interface with its requests and sessions, enough for the
program to create a session, bind its shortcuts and receive Activated.

    fake_portal.py LOG [--bind-response N] [--version N] [--response-delay-ms N]

Every call is appended to LOG as one JSON object a line. --version 0 leaves
the global shortcuts interface out, like a portal from before it; a response
delay stands for a user who takes a while to answer the desktop's question. A test makes
the portal press a shortcut with the method Activate(s shortcut_id) of the
interface test.FakePortal on /org/freedesktop/portal/desktop, and changes a
trigger with ChangeTrigger(s shortcut_id, s trigger)."""

import argparse
import json
import time

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

BUS_NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SHORTCUTS = "org.freedesktop.portal.GlobalShortcuts"
PROPERTIES = "org.freedesktop.DBus.Properties"
CONTROL = "test.FakePortal"


def plain(value):
    """dbus-python values as JSON ones."""
    if isinstance(value, (dbus.Dictionary, dict)):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, (dbus.Array, dbus.Struct, list, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, (dbus.Boolean,)):
        return bool(value)
    if isinstance(value, (int, dbus.UInt32, dbus.UInt64, dbus.Int32, dbus.Int64)):
        return int(value)
    return str(value)


def sender_part(sender):
    return sender[1:].replace(".", "_")


class Request(dbus.service.Object):
    def __init__(self, bus, path):
        super().__init__(bus, path)

    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, code, results):
        pass


class Session(dbus.service.Object):
    def __init__(self, portal, path):
        super().__init__(portal.bus, path)
        self.portal = portal
        self.path = path

    @dbus.service.method("org.freedesktop.portal.Session", in_signature="", out_signature="")
    def Close(self):
        self.portal.log({"call": "Close", "session": self.path})
        self.portal.sessions.pop(self.path, None)
        self.remove_from_connection()


class Portal(dbus.service.Object):
    def __init__(self, bus, args):
        super().__init__(bus, PATH)
        self.bus = bus
        self.args = args
        self.sessions = {}
        self.bound = {}  # session path -> shortcut ids

    def log(self, entry):
        with open(self.args.log, "a") as f:
            f.write(json.dumps(entry) + "\n")

    def respond(self, sender, token, code, results):
        # After the method's reply, as a real portal does.
        path = f"{PATH}/request/{sender_part(sender)}/{token}"
        request = Request(self.bus, path)

        def send():
            request.Response(dbus.UInt32(code), dbus.Dictionary(results, signature="sv"))
            request.remove_from_connection()
            return False
        if self.args.response_delay_ms:
            GLib.timeout_add(self.args.response_delay_ms, send)
        else:
            GLib.idle_add(send)
        return dbus.ObjectPath(path)

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == SHORTCUTS and name == "version" and self.args.version > 0:
            return dbus.UInt32(self.args.version)
        raise dbus.exceptions.DBusException(
            f"no property {interface}.{name}", name="org.freedesktop.DBus.Error.InvalidArgs")

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        if interface == SHORTCUTS and self.args.version > 0:
            return {"version": dbus.UInt32(self.args.version)}
        return dbus.Dictionary({}, signature="sv")

    def require_interface(self):
        if self.args.version <= 0:
            raise dbus.exceptions.DBusException(
                "no such interface", name="org.freedesktop.DBus.Error.UnknownMethod")

    @dbus.service.method(SHORTCUTS, in_signature="a{sv}", out_signature="o", sender_keyword="sender")
    def CreateSession(self, options, sender=None):
        self.require_interface()
        self.log({"call": "CreateSession", "options": plain(options)})
        path = f"{PATH}/session/{sender_part(sender)}/{options['session_handle_token']}"
        self.sessions[path] = Session(self, path)
        return self.respond(sender, options["handle_token"], 0, {"session_handle": path})

    @dbus.service.method(SHORTCUTS, in_signature="oa(sa{sv})sa{sv}", out_signature="o",
                         sender_keyword="sender")
    def BindShortcuts(self, session, shortcuts, parent_window, options, sender=None):
        self.require_interface()
        self.log({"call": "BindShortcuts", "session": str(session), "shortcuts": plain(shortcuts)})
        code = self.args.bind_response
        results = {}
        if code == 0:
            self.bound[str(session)] = [str(s[0]) for s in shortcuts]
            # The user takes every preferred trigger.
            described = []
            for name, props in shortcuts:
                trigger = str(props.get("preferred_trigger", ""))
                described.append(dbus.Struct((name, dbus.Dictionary(
                    {"description": props.get("description", ""), "trigger_description": trigger},
                    signature="sv")), signature="sa{sv}"))
            results["shortcuts"] = dbus.Array(described, signature="(sa{sv})")
        return self.respond(sender, options["handle_token"], code, results)

    @dbus.service.signal(SHORTCUTS, signature="osta{sv}")
    def Activated(self, session, shortcut_id, timestamp, options):
        pass

    @dbus.service.signal(SHORTCUTS, signature="oa(sa{sv})")
    def ShortcutsChanged(self, session, shortcuts):
        pass

    @dbus.service.method(CONTROL, in_signature="ss", out_signature="b")
    def ChangeTrigger(self, shortcut_id, trigger):
        """The user gives one shortcut another trigger in the desktop's settings."""
        for session, names in self.bound.items():
            if session in self.sessions and shortcut_id in names:
                changed = [dbus.Struct((shortcut_id, dbus.Dictionary(
                    {"trigger_description": trigger}, signature="sv")), signature="sa{sv}")]
                self.ShortcutsChanged(dbus.ObjectPath(session), dbus.Array(changed, signature="(sa{sv})"))
                return True
        return False

    @dbus.service.method(CONTROL, in_signature="s", out_signature="b")
    def Activate(self, shortcut_id):
        for session, names in self.bound.items():
            if session in self.sessions and shortcut_id in names:
                self.Activated(dbus.ObjectPath(session), shortcut_id, dbus.UInt64(int(time.time() * 1000)),
                               dbus.Dictionary({}, signature="sv"))
                return True
        return False


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("log")
    parser.add_argument("--bind-response", type=int, default=0)
    parser.add_argument("--version", type=int, default=1)
    parser.add_argument("--response-delay-ms", type=int, default=0)
    args = parser.parse_args()
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus, args)
    name = dbus.service.BusName(BUS_NAME, bus)  # noqa: F841 (kept while the loop runs)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
