#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
"""Keys typed into GNOME's compositor (mutter) as a keyboard types them,
through its remote-desktop D-Bus interface: the window with the focus
gets them, and a screen reader hears them from the compositor.

Reads one command a line from its input and answers each with "ok" once its
keys are sent (or "error: ..."):

  keys CHORD...   each CHORD in turn, such as Tab, alt+f or shift+Tab (the
                  names are xdotool's): the modifiers down one by one, the
                  key down and up, the modifiers up
  type TEXT       the rest of the line, one character after the other
  down KEY        KEY pressed and held
  up KEY          KEY let go

One session serves the whole run. The first key of a new session is lost,
so it taps Shift and waits a moment before it answers "ready".
"""

import sys
import time

from gi.repository import Gio, GLib

SERVICE = "org.gnome.Mutter.RemoteDesktop"

# The Linux input event codes (linux/input-event-codes.h) of a US keyboard.
CODES = {
    "Escape": 1, "minus": 12, "equal": 13, "BackSpace": 14, "Tab": 15,
    "bracketleft": 26, "bracketright": 27, "Return": 28, "ctrl": 29,
    "semicolon": 39, "apostrophe": 40, "grave": 41, "shift": 42,
    "backslash": 43, "comma": 51, "period": 52, "slash": 53, "alt": 56,
    "space": 57, "Home": 102, "Up": 103, "Left": 105, "Right": 106,
    "End": 107, "Down": 108, "Delete": 111,
}
CODES.update({f"F{n}": 58 + n for n in range(1, 11)})
CODES.update({str(n): 1 + n for n in range(1, 10)})
CODES["0"] = 11
for row, first in (("qwertyuiop", 16), ("asdfghjkl", 30), ("zxcvbnm", 44)):
    CODES.update({letter: first + i for i, letter in enumerate(row)})
# The characters typed, as the keys that type them, with Shift or without.
CHARACTERS = {c: (c, False) for c in "abcdefghijklmnopqrstuvwxyz0123456789"}
CHARACTERS.update({c.upper(): (c, True) for c in "abcdefghijklmnopqrstuvwxyz"})
CHARACTERS.update({
    "/": ("slash", False), ".": ("period", False), "-": ("minus", False),
    "_": ("minus", True), " ": ("space", False), ",": ("comma", False),
    ":": ("semicolon", True), "*": ("8", True), "~": ("grave", True),
})
# A hand's pace: between a modifier and its key, and between the keys.
MODIFIER_GAP = 0.06
KEY_GAP = 0.06
TYPING_GAP = 0.04


class Keyboard:
    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        (self.session,) = self.bus.call_sync(
            SERVICE, "/org/gnome/Mutter/RemoteDesktop", SERVICE, "CreateSession",
            None, GLib.VariantType("(o)"), Gio.DBusCallFlags.NONE, -1, None).unpack()
        self.call("Start")

    def call(self, method, arguments=None):
        self.bus.call_sync(SERVICE, self.session, SERVICE + ".Session", method, arguments,
                           None, Gio.DBusCallFlags.NONE, -1, None)

    def key(self, name, down):
        if name not in CODES:
            raise KeyError(f"no such key: {name}")
        self.call("NotifyKeyboardKeycode", GLib.Variant("(ub)", (CODES[name], down)))

    def chord(self, chord):
        *modifiers, name = chord.split("+")
        for modifier in modifiers:
            self.key(modifier, True)
            time.sleep(MODIFIER_GAP)
        self.key(name, True)
        self.key(name, False)
        for modifier in reversed(modifiers):
            time.sleep(MODIFIER_GAP)
            self.key(modifier, False)

    def type(self, text):
        for character in text:
            if character not in CHARACTERS:
                raise KeyError(f"no key types {character!r}")
            name, shifted = CHARACTERS[character]
            self.chord(f"shift+{name}" if shifted else name)
            time.sleep(TYPING_GAP)


def main():
    keyboard = Keyboard()
    keyboard.chord("shift")
    time.sleep(1)
    print("ready", flush=True)
    for line in sys.stdin:
        command, _, rest = line.rstrip("\n").partition(" ")
        try:
            if command == "keys":
                for chord in rest.split():
                    keyboard.chord(chord)
                    time.sleep(KEY_GAP)
            elif command == "type":
                keyboard.type(rest)
            elif command in ("down", "up"):
                keyboard.key(rest, command == "down")
            else:
                raise KeyError(f"no such command: {command}")
            print("ok", flush=True)
        except (KeyError, GLib.Error) as error:
            print(f"error: {error}", flush=True)


if __name__ == "__main__":
    main()
