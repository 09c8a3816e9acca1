"""screen-reader-tree.py [press NAME]: prints the game's accessibility tree as a screen reader reads it over AT-SPI,
one line for each item that is showing: its depth, role, name and actions. With `press`, presses the showing push
button of that name through AT-SPI instead, as a screen reader does."""

import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)


def game():
    for _ in range(120):
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            if application and (application.get_name() or "").lower() == "yatzy":
                return application
        time.sleep(0.25)
    sys.exit("The game never joined the accessibility bus")


def showing(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is None:
            continue
        if child.get_state_set().contains(Atspi.StateType.SHOWING):
            yield child
        yield from showing(child)


def actions(item):
    action = item.get_action_iface()
    return [action.get_action_name(index) for index in range(action.get_n_actions())] if action else []


if sys.argv[1:2] == ["press"]:
    for _ in range(120):
        found = [item for item in showing(game()) if item.get_role_name() == "push button" and item.get_name() == sys.argv[2]]
        if found:
            found[0].get_action_iface().do_action(0)
            sys.exit()
        time.sleep(0.25)
    sys.exit("No push button named " + sys.argv[2] + " is showing")

for item in showing(game()):
    print(f"{item.get_role_name()}|{item.get_name()}|{','.join(actions(item))}")
