"""What the speech test asks of the drill and of the sound it records.

usage:
  speech_check.py sound <recording> <from byte>
      The recording is raw 16-bit mono at 16 kHz (parec --raw); prints the
      milliseconds from <from byte> to the first sound and the length of
      the sound from its first loud sample to its last, or "silence".
  speech_check.py item <name>
      Prints the states of the drill's menu item <name> (AT-SPI), as
      "enabled"/"disabled" and "checked"/"unchecked".
  speech_check.py described <description>
      Prints the accessible name (the text) of the drill's control with
      that description, e.g. the status line.
  speech_check.py text <name>
      Prints the text of the drill's text box named <name>.
"""

import array
import sys
import warnings

RATE = 16000
# Louder than the null sink's silence and the noise of resampling, far
# below any spoken sound.
THRESHOLD = 400


def sound(path, start):
    with open(path, "rb") as recording:
        recording.seek(start - start % 2)
        samples = array.array("h")
        samples.frombytes(recording.read())
    loud = [i for i, value in enumerate(samples) if abs(value) > THRESHOLD]
    if not loud:
        print("silence")
        return 0
    print(round(loud[0] * 1000 / RATE), round((loud[-1] - loud[0]) * 1000 / RATE))
    return 0


def program():
    warnings.simplefilter("ignore", DeprecationWarning)
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "talven5":
            return Atspi, app
    return Atspi, None


def find(node, test):
    if node is None:
        return None
    if test(node):
        return node
    for i in range(node.get_child_count()):
        found = find(node.get_child_at_index(i), test)
        if found:
            return found
    return None


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    what = sys.argv[1]
    if what == "sound":
        return sound(sys.argv[2], int(sys.argv[3]))
    atspi, app = program()
    if what == "item":
        node = find(app, lambda n: n.get_role_name() == "menu item"
                    and n.get_name() == sys.argv[2])
        if node is None:
            return 1
        states = node.get_state_set()
        print("enabled" if states.contains(atspi.StateType.ENABLED) else "disabled",
              "checked" if states.contains(atspi.StateType.CHECKED) else "unchecked")
        return 0
    if what == "described":
        node = find(app, lambda n: n.get_description() == sys.argv[2])
    else:
        node = find(app, lambda n: n.get_role_name() == "text" and n.get_name() == sys.argv[2])
    if node is None:
        return 1
    if what == "described":
        print(node.get_name())
    else:
        text = node.get_text_iface()
        print(text.get_text(0, text.get_character_count()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
