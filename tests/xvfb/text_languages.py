"""Prints the language that a screen reader is told for each text of a
program's windows, as it asks the accessibility bus for it: the attribute
`language` of the run of text attributes at each text's first character
(the same call that Orca makes before it reads a text).

One line per accessible object that has a text of at least one character:
    role <TAB> name <TAB> description <TAB> language
with an empty language where the text tells none.

usage: text_languages.py <application name>
Exit status 1 when no application of that name is on the bus.
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def one_line(text):
    return " ".join((text or "").split())


def language_of(accessible):
    if "Text" not in accessible.get_interfaces():
        return None
    if Atspi.Text.get_character_count(accessible) < 1:
        return None
    attributes, _start, _end = Atspi.Text.get_attribute_run(accessible, 0, True)
    return (attributes or {}).get("language", "")


def walk(accessible, depth=0):
    if accessible is None or depth > 20:
        return
    try:
        language = language_of(accessible)
    except GLib.Error:
        language = None
    if language is not None:
        print("\t".join([accessible.get_role_name(), one_line(accessible.get_name()),
                         one_line(accessible.get_description()), language]))
    for index in range(accessible.get_child_count()):
        walk(accessible.get_child_at_index(index), depth + 1)


def main():
    name = sys.argv[1]
    desktop = Atspi.get_desktop(0)
    found = False
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_name() == name:
            found = True
            walk(application)
    return 0 if found else 1


if __name__ == "__main__":
    sys.exit(main())
