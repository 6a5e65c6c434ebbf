#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# A notification server that owns the name on the session bus, takes every
# call and never answers one: it never reads its connection again.
import signal
import sys

import dbus

bus = dbus.SessionBus()
reply = bus.request_name("org.freedesktop.Notifications", dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
if reply != dbus.bus.REQUEST_NAME_REPLY_PRIMARY_OWNER:
    sys.exit("could not own org.freedesktop.Notifications")
print("ready", flush=True)
signal.pause()
