#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
"""What a screen reader learns from the editor, read over AT-SPI.

  atspi_probe.py enable       turns accessibility on for the session, as a
                              screen reader does when it starts
  atspi_probe.py listen FILE  writes one line per event that a screen reader
                              speaks from: focus, showing, announcements
                              (type, detail1, role, name, data, tab-separated)
  atspi_probe.py fields       prints the role, name and description of every
                              text box of the editor, one per line
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

APPLICATION = "korvane-editor"
EVENTS = (
    "focus:",
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:announcement",
)


def describe(accessible):
    if not isinstance(accessible, Atspi.Accessible):
        return "", str(accessible if accessible is not None else "")
    try:
        return accessible.get_role_name(), accessible.get_name() or ""
    except GLib.Error:
        return "defunct", ""


def enable():
    Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, 5000, None)


def listen(path):
    out = open(path, "a", buffering=1, encoding="utf-8")

    def on_event(event):
        role, name = describe(event.source)
        data = describe(event.any_data)[1] if event.any_data is not None else ""
        out.write("\t".join([event.type, str(event.detail1), role, name, data]) + "\n")

    listener = Atspi.EventListener.new(on_event)
    for event_type in EVENTS:
        listener.register(event_type)
    out.write("ready\n")
    Atspi.event_main()


def walk(accessible):
    yield accessible
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            yield from walk(child)


def fields():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is None or application.get_name() != APPLICATION:
            continue
        for accessible in walk(application):
            if accessible.get_role() == Atspi.Role.TEXT:
                print("\t".join([accessible.get_role_name(), accessible.get_name(),
                                 accessible.get_description()]))
        return 0
    print(f"no application {APPLICATION} on the accessibility bus", file=sys.stderr)
    return 1


def main(argv):
    if len(argv) >= 2 and argv[1] == "enable":
        enable()
        return 0
    Atspi.init()
    if len(argv) == 3 and argv[1] == "listen":
        listen(argv[2])
        return 0
    if len(argv) == 2 and argv[1] == "fields":
        return fields()
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
