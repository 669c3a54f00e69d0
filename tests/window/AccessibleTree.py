"""Lists a program's accessibility tree as a screen reader reads it over the
AT-SPI bus: one line per object, its depth, role, name, description and
text, separated by tabs. Then each step given (press NAME: the button of
that name; set NAME TEXT: the edit box of that name takes the text), and
the tree again once it has changed.

Usage: AccessibleTree.py BUS_ADDRESS PROGRAM_PID [press NAME | set NAME TEXT]...
"""
import sys
import time

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
CALL_SECONDS = 10  # every call is bounded: a program that hangs fails the run
WAIT_SECONDS = 30

bus = dbus.bus.BusConnection(sys.argv[1])
pid = int(sys.argv[2])


def proxy(name, path):
    return bus.get_object(name, path, introspect=False)


def call(name, path, method, interface, *arguments):
    return getattr(proxy(name, path), method)(
        *arguments, dbus_interface=interface, timeout=CALL_SECONDS)


def prop(name, path, what):
    return call(name, path, "Get", PROPERTIES, ACCESSIBLE, what)


def application():
    """The program's root object, once it has registered."""
    daemon = ("org.freedesktop.DBus", "/org/freedesktop/DBus")
    registry = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        for name, path in call(*registry, "GetChildren", ACCESSIBLE):
            if call(*daemon, "GetConnectionUnixProcessID", "org.freedesktop.DBus", name) == pid:
                return name, path
        time.sleep(0.2)
    sys.exit("the program did not register on the accessibility bus")


def tree(name, path, depth=0):
    """(depth, role, name, description, text, (bus name, path)) for each object."""
    role = call(name, path, "GetRoleName", ACCESSIBLE)
    text = ""
    if "org.a11y.atspi.Text" in call(name, path, "GetInterfaces", ACCESSIBLE):
        text = call(name, path, "GetText", "org.a11y.atspi.Text", 0, -1)
    rows = [(depth, str(role), str(prop(name, path, "Name")),
             str(prop(name, path, "Description")), str(text), (name, path))]
    for child_name, child_path in call(name, path, "GetChildren", ACCESSIBLE):
        rows += tree(child_name, child_path, depth + 1)
    return rows


def said(rows):
    """What a screen reader says of the rows, without the objects' addresses."""
    return [row[:5] for row in rows]


def show(rows):
    for row in rows:
        print("\t".join(str(field).replace("\t", " ").replace("\n", " ") for field in row[:5]))
    sys.stdout.flush()


def find(rows, role, name):
    for row in rows:
        if row[1] == role and row[2] == name:
            return row[5]
    sys.exit("no %s named %r" % (role, name))


root = application()
rows = tree(*root)
# The window's controls may come a moment after the program registers.
deadline = time.monotonic() + WAIT_SECONDS
while len(rows) < 3 and time.monotonic() < deadline:
    time.sleep(0.2)
    rows = tree(*root)
show(rows)
steps = sys.argv[3:]
while steps:
    if steps[0] == "press":
        target = find(rows, "push button", steps[1])
        call(*target, "DoAction", "org.a11y.atspi.Action", 0)
        print("== press", steps[1])
        steps = steps[2:]
    elif steps[0] == "set":
        target = find(rows, "text", steps[1])
        call(*target, "SetTextContents", "org.a11y.atspi.EditableText", steps[2])
        print("== set", steps[1])
        steps = steps[3:]
    else:
        sys.exit("unknown step %r" % steps[0])
    before = said(rows)
    deadline = time.monotonic() + WAIT_SECONDS
    while said(rows) == before and time.monotonic() < deadline:
        time.sleep(0.1)
        rows = tree(*root)
    # A step may change the tree more than once (a drawing shows its
    # progress while the window answers): the tree is shown once it holds
    # still.
    while time.monotonic() < deadline:
        time.sleep(0.3)
        settled = tree(*root)
        if said(settled) == said(rows):
            break
        rows = settled
    show(rows)
